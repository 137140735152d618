#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "game/camera/input/InputType.h"
#include "game/camera/modes/Type.h"

class MultiCamera;

namespace Game::Character::CollisionSystem {
class CameraCollision;
}

namespace Game::Character::Config {
class Config;
}

namespace Game::Character::Input {
class InputManager;
}

namespace Game::Character::Modes {

/// One way for the rig to place the camera. The rig drives the active mode through the virtual steps.
class CameraMode : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> Target;
    bool ShowTargetDummy = false;
    bool EnableLiveGUI = false;
    std::string DefaultConfiguration = "Default";  ///< The parameter set to start with.

    virtual Modes::Type Type() const = 0;
    virtual void Init();
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void SetCameraTarget(Engine::Ref<Engine::SceneObject> target) { Target = target; }
    virtual void SetCameraConfigMode(const std::string& name);
    virtual void Reset() {}
    virtual void GameUpdate();
    virtual void FixedStepUpdate() {}
    virtual void PostUpdate() {}

    Engine::Ref<Game::Character::Config::Config> Configuration() const { return config; }
    void EnableCollision(bool status);
    Engine::Vec3 GetTargetHeadPos() const;
    void EnableOrthoCamera(bool ortho);
    bool IsOrthoCamera() const;
    float GetZoomFactor() const;

protected:
    /// The object that the mode poses.
    Engine::SceneObject& View() const;
    bool IsHeld(Game::Character::Input::InputType button) const;
    void UpdateFOV();
    /// "TargetOffset" along the level forward and right of `frame`, and along `up`.
    Engine::Vec3 TargetOffsetIn(const Engine::SceneObject& frame, Engine::Vec3 up) const;
    /// Brings `targetDistance` one step closer to the room that the collision has found.
    void EaseDistanceTo(float freeDistance);

    void CreateTargetDummy();
    void UpdateTargetDummy();

    Engine::Ref<CollisionSystem::CameraCollision> collision;
    Engine::Ref<Game::Character::Input::InputManager> InputManager;
    Engine::Ref<MultiCamera> EngineCamera;
    Engine::Ref<Game::Character::Config::Config> config;
    Engine::Vec3 cameraTarget;  ///< The point that the camera orbits.
    float targetDistance = 0.0f;
    bool disableInput = false;
    Engine::Ref<Engine::SceneObject> targetDummy;
};

}  // namespace Game::Character::Modes
