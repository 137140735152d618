#pragma once

namespace Game::Character::CameraEffects {

/// The camera effects that can be asked for by kind.
enum class Type { Explosion, Stomp, Earthquake, Yes, No, FireKick, SprintShake };

}  // namespace Game::Character::CameraEffects
