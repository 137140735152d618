/*
 * Declares the component that links a physics wheel, its model and its skid trail. The public
 * references may be set beforehand, and WhenAwake fills in a missing Wheel or WheelModel.
 */
#pragma once

#include "engine/core/Component.h"
#include "game/foundation/updates/SlowUpdateProc.h"

namespace Game::Vehicle {

class DrivableVehicle;

/// Makes a wheel's model follow its collider, and lays skid marks.
class SimpleWheelController : public Engine::Component {
public:
    Engine::Ref<Engine::Wheel> Wheel;
    Engine::Ref<Engine::SceneObject> WheelModel;
    // Read only for a bike wheel, where it gives the model's horizontal place.
    Engine::Ref<Engine::SceneObject> WheelPoint;
    Engine::Ref<Engine::SceneObject> trailGraphic;
    bool IsBikeWheel = false;
    // Stops the radius changes but not the model's movement.
    bool updatePoseWheelOnly = false;

    Engine::Ref<DrivableVehicle> Vehicle() const { return vehicle; }
    void SetVehicle(Engine::Ref<DrivableVehicle> value) { vehicle = value; }
    void TrailEnable(bool value);
    void ClearTrail();
    void Deinit();
    void ResetWheelCollider();

    void WhenAwake() override;
    void EachStep() override;
    void EachFrame() override;

private:
    void AdjustRadius();

    float startWheelRadius = 0;
    float maxWheelRadius = 0;
    // Null until TrailEnable first needs it, and null again after Deinit.
    Engine::Ref<Engine::SceneObject> instancedTrail;
    Game::GlobalComponent::SlowUpdateProc slowUpdateProc;
    Engine::Ref<DrivableVehicle> vehicle;
};

}  // namespace Game::Vehicle
