#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Containers.h"
#include "engine/core/Event.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "game/camera/RigOrder.h"
#include "game/camera/modes/Type.h"

class MultiCamera;
class MultiCamerasConfig;

namespace Game::Character::Modes {
class CameraMode;
}

namespace Game::Character {

/// The camera rig: holds the camera modes, runs the active one and blends from one to the next.
class CameraManager : public Engine::Component {
public:
    static constexpr int HookOrder = RigOrder::Manager;

    using OnTransitionFinished = Engine::Event<>;

    /// The camera's pose on its way to the active mode's.
    struct CameraTransform {
        CameraTransform() = default;
        explicit CameraTransform(Engine::Ref<MultiCamera> camera);

        /// Takes one step towards the camera's pose and writes the result back. False once it has arrived.
        bool Interpolate(Engine::Ref<MultiCamera> camera, float speed, float timeMax);

        Engine::Vec3 pos;
        Engine::Quat rot;
        float fov = 0.0f;  ///< Degrees.
        Engine::Vec3 posVel;
        Engine::Vec3 rotVel;
        float fovVel = 0.0f;
        float timeout = 0.0f;  ///< Seconds since the blend began.
        float speedRatio = 1.0f;
    };

    static constexpr Engine::Vec3 PointBounds{0.1f, 0.1f, 0.1f};

    Engine::Ref<MultiCamera> EngineCamera;
    float NormalTransitionSpeed = 0.5f;    ///< Smoothing time in seconds at the start of a blend.
    float NormalTransitionTimeMax = 1.0f;  ///< Seconds in which the smoothing fades out.
    float FastTransitionSpeed = 0.2f;
    float FastTransitionTimeMax = 0.5f;
    bool FastTranslation = false;
    Engine::Ref<Modes::CameraMode> ActivateModeOnStart;
    Engine::Ref<Engine::SceneObject> CameraTarget;
    Engine::Ref<MultiCamerasConfig> TwoCamerasConfig;
    Engine::Ref<MultiCamerasConfig> OneCameraConfig;

    static Engine::Ref<CameraManager> Instance();

    void RegisterMode(Engine::Ref<Modes::CameraMode> mode);
    Engine::Ref<Modes::CameraMode> SetMode(Engine::Ref<Modes::CameraMode> mode, bool fastTranslation = false);
    Engine::Ref<Modes::CameraMode> SetMode(Modes::Type type, bool fastTranslation = false);
    /// Throws when the rig has no such mode.
    Engine::Ref<Modes::CameraMode> GetCameraModeByType(Modes::Type type) const;
    Engine::Ref<Modes::CameraMode> GetCurrentCameraMode() const { return currMode; }
    void ResetCameraMode();
    void SetDefaultConfiguration(Modes::Type type, const std::string& name);
    void SetCameraTarget(Engine::Ref<Engine::SceneObject> target);
    void SetCameraStatus(bool active);

    float TransitionSpeed() const { return FastTranslation ? FastTransitionSpeed : NormalTransitionSpeed; }
    float TransitionTimeMax() const { return FastTranslation ? FastTransitionTimeMax : NormalTransitionTimeMax; }
    template <class Owner>
    void RegisterTransitionCallback(Owner* owner, void (Owner::*method)()) {
        finishedCallbak.Add(owner, method);
    }
    template <class Owner>
    void UnregisterTransitionCallback(Owner* owner, void (Owner::*method)()) {
        finishedCallbak.Remove(owner, method);
    }

    bool IsInCameraFrustrum(Engine::Vec3 point) const;
    void SetMultiCamerasConfig(Engine::Ref<MultiCamerasConfig> config);
    void SetMultiCamerasConfig(bool enableTwoCameras);

    void WhenAwake() override;
    void EachStep() override;
    void EachFrame() override;

private:
    class LatePass;

    void PostUpdate();

    static inline Engine::Ref<CameraManager> instance;

    Engine::OrderedMap<Modes::Type, Engine::Ref<Modes::CameraMode>> cameraModes;
    Engine::Ref<Modes::CameraMode> currMode;
    bool transition = false;
    CameraTransform oldModeTransform;
    OnTransitionFinished finishedCallbak;
};

}  // namespace Game::Character
