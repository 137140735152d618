#pragma once

#include "engine/core/Ref.h"

namespace Kr::Scripts {
class Kr_AIBrainController;
}  // namespace Kr::Scripts

namespace Content {

/// The city with a lookout in the yard between the warehouses, whose thinking is a state machine rather than one of
/// the crowd's own brains.
inline constexpr const char* LookoutYardSceneName = "LookoutYard";

/// In metres: the lookout turns to the hero nearer than the first, and stops watching him beyond the second.
inline constexpr float LookoutNoticeRange = 6;
inline constexpr float LookoutForgetRange = 10;

/// The lookout's brain template: he stands still until the hero comes near, then keeps turned to him.
Engine::Ref<Kr::Scripts::Kr_AIBrainController> LookoutBrain();

void BuildLookoutYardScene();

}  // namespace Content
