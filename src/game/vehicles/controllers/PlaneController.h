#pragma once

#include "engine/core/Layers.h"
#include "game/vehicles/controllers/VehicleController.h"

class DrivableAircraft;

namespace Game::Vehicle {

class AircraftSpecific;

/// What the two flight models share: the door, the throttle slider, and a camera taken away from its rig.
class PlaneController : public VehicleController {
public:
    static constexpr const char* XAccelerationAxisName = "Vertical";
    static constexpr const char* ZAccelerationAxisName = "Horizontal";

    float RigidbodyAngularDrag = 2;
    Engine::LayerMask GroundLayerMask;

    Game::Vehicle::VehicleType GetVehicleType() const override { return Game::Vehicle::VehicleType::Aircraft; }
    void Init(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
    void Animate(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;

protected:
    static Engine::Gui::Slider& Throttle();
    /// Ends control and gives the camera back to its rig.
    void LetGo();

    Engine::Ref<::DrivableAircraft> currentAircraft;
    Engine::Ref<AircraftSpecific> aircraftSpecific;
    Engine::Ref<Engine::SceneObject> cameraTransform;
    float xAccelerationInput = 0;
    float zAccelerationInput = 0;
    float maxSpeed = 0;

private:
    Engine::Routine DeferredInit();

    Engine::RoutineHandle entering;
};

}  // namespace Game::Vehicle
