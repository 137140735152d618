#pragma once

namespace Game::Enemy {

/// Who moves a fallen character: the get-up clip, physics, or a blend from physics to the clip.
enum class RagdollState { Animated, Ragdolled, BlendToAnim };

}  // namespace Game::Enemy
