/*
 * Declares the singleton that holds the pairs of control set and camera mode, along with the mode
 * in use. The bindings own their modes, while activeMode is a Ref that can be empty. Callers of
 * currentCameraMode get that reference as it stands and should test it before use.
 */
#pragma once

#include <vector>

#include "engine/core/Owned.h"
#include "engine/core/Ref.h"
#include "game/camera/switcher/CameraMode.h"
#include "game/controls/ControlsType.h"
#include "game/foundation/singletons/Singleton.h"

namespace VirtualCameras {
class VirtualCamera;
}

namespace Kr::Scripts {

/// The camera mode that goes with one control set.
struct CameraBinding {
    // A binding starts at None, so it must be given its control set before it stands for one.
    Game::GlobalComponent::ControlsType controltype = Game::GlobalComponent::ControlsType::None;
    Engine::Owned<CameraMode> mode;
};

/// Switches between the virtual cameras as the control set changes.
class CameraManager : public OmbrixEngine::Core::Singleton<CameraManager> {
public:
    Engine::Ref<VirtualCameras::VirtualCamera> vcamConversation;
    std::vector<CameraBinding> cameraConfig;

    void SwitchMode(Game::GlobalComponent::ControlsType type);
    void OnChangeControlType();
    Engine::Ref<CameraMode> currentCameraMode() const { return activeMode; }

    void WhenAwake() override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void EachStep() override;
    void EachFrame() override;
    void AfterFrame() override;
    void WhenDisabled() override;

private:
    void LeaveMode();

    Engine::Ref<CameraMode> activeMode;
    bool hasStarted = false;
};

}  // namespace Kr::Scripts
