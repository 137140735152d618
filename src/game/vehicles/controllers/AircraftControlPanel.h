#pragma once

#include "game/controls/panels/ControlPanel.h"

namespace InputMap {
class Joystick;
}  // namespace InputMap

namespace Game::Vehicle {

/// The on-screen stick and throttle of a plane.
class AircraftControlPanel : public Game::GlobalComponent::ControlPanel {
public:
    static constexpr float GetInAnimationLength = 5;

    Engine::Ref<InputMap::Joystick> MoveJoystick;
    Engine::Ref<Engine::SceneObject> GetOutButton;
    Engine::Ref<Engine::Gui::Slider> AircraftSpeedSlider;

    static Engine::Ref<AircraftControlPanel> Instance();  ///< Throws when none has woken.
    void OnOpen() override;
    void OnClose() override;
    void SetComponentActiveStatus(bool status);

    /// The slider's maximum before any flight changed it.
    float AuthoredMaxSpeed() const { return authoredMaxSpeed; }
    void WhenAwake() override;

private:
    static inline Engine::Ref<AircraftControlPanel> instance;
    float authoredMaxSpeed = 0;
};

}  // namespace Game::Vehicle
