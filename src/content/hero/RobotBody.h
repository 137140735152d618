#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace Game::Character::CharacterController {
class Player;
}
namespace Game::Vehicle {
class DrivableVehicle;
}

namespace Content {

/// The template of a body for the player that folds into a car and back.
Engine::Ref<Game::Character::CharacterController::Player> RobotBody();
/// The robot standing at ease, with nothing to steer: how a shop shows the body that the suit gives.
Engine::Ref<Engine::SceneObject> RobotStatue();
/// A car of the traffic that folds out into a hostile robot; the template of the robot is its `CarTransformer`'s.
Engine::Ref<Game::Vehicle::DrivableVehicle> RogueRobotCar();

}  // namespace Content
