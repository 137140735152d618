/*
 * Declares a scheme that polls named axes for movement and a key map for actions. The key fields
 * are read when Initialize fills the map, so a later change takes effect only after another
 * Initialize.
 */
#pragma once

#include <string>

#include "engine/core/Containers.h"
#include "engine/core/Ref.h"
#include "engine/input/Key.h"
#include "engine/math/Vec3.h"
#include "game/controls/schemes/KrInputSchemeInputDriven.h"

namespace Motion {
class TrajectoryGenerator;
}

namespace Kr::Scripts {

class KrCharacter;

/// A scheme for moving about with fixed keys or a game pad. It has no weapon controls.
class KrInputScheme_InputManager : public KrInputSchemeInputDriven {
public:
    std::string moveAxisHorizontal = "Horizontal";
    std::string moveAxisVertical = "Vertical";
    // Primary and secondary keys feed the same processor, so either one works.
    Engine::Key keycodeCrouchPrimary = Engine::Key::LeftControl;
    Engine::Key keycodeCrouchSecondary = Engine::Key::Pad8;
    Engine::Key keycodeSprint = Engine::Key::LeftShift;
    Engine::Key keycodeJumpPrimary = Engine::Key::Space;
    Engine::Key keycodeJumpSecondary = Engine::Key::Pad0;
    Engine::Key keycodeStrafePrimary = Engine::Key::LeftAlt;
    Engine::Key keycodeStrafeSecondary = Engine::Key::Pad9;
    // Turned off again by ReadSprintTrigger if the axis turns out to be undefined.
    bool useJoystickAxes = false;

    void Initialize(Engine::Ref<KrCharacter> hero, Engine::Ref<Motion::TrajectoryGenerator> generator) override;
    void Deactivate() override;
    std::string GetSchemeName() const override { return "InputManager"; }
    Engine::Vec3 GetInputVector() override;

private:
    // Reached through the base class, which registers the virtual method with the hero.
    void CustomUpdate() override;
    float ReadSprintTrigger();

    // Set by the first successful read; from then on a failing read is thrown on.
    bool joystickAxesDefined = false;
    Engine::OrderedMap<Engine::Key, Processor> inputCaps;
};

}  // namespace Kr::Scripts
