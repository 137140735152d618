/*
 * Declares the mech controller that adds ground-following and a camera-led cabin to
 * MechController.
 */
#pragma once

#include "engine/math/Quat.h"
#include "game/vehicles/mechs/MechController.h"

namespace Game::Vehicle {
class DrivableVehicle;
}  // namespace Game::Vehicle

namespace CalveraGames::Mech {

/// The many-legged mech, whose cabin follows the view.
class MechSpiderController : public MechController {
public:
    static constexpr float RayDistance = 2;
    // Negative, so the point that the cabin looks at lies 100 units behind the camera on its
    // forward axis.
    static constexpr float CameraOffset = -100;

    void Init(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;

    void EachStep() override;
    void EachFrame() override;

private:
    void DetermineTargetRotation();

    Engine::Ref<Engine::SceneObject> cameraTransform;
    Engine::Quat targetRotation;
};

}  // namespace CalveraGames::Mech
