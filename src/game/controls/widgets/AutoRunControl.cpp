/*
 * Switches auto-run by way of the move stick. While the stick is touched, EachFrame keeps the
 * toggle up to date; letting go freezes it and passes its state to the hero's input scheme.
 */
#include "game/controls/widgets/AutoRunControl.h"

#include "engine/ui/Toggle.h"
#include "game/controls/schemes/KrInputSchemeBase.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/hero/KrCharacter.h"
#include "packages/input_map/Player.h"

namespace Kr::Scripts {

using namespace Engine;

namespace {

/// How far forward the stick must be.
constexpr float LeastPush = 0.5f;

void SetAutoRun(bool on) {
    GlobalVariables::Instance()->MainCharacter()->InputScheme()->SetOverrideInput(on);
}

}  // namespace

void AutoRunControl::EachFrame() {
    // Needs both the pointer over this control and a forward push of at least 0.5.
    if (touchJoyStick) toggle->SetOn(isEnter && InputMap::Player::Main().Axis("MoveVertical") >= LeastPush);
}

void AutoRunControl::TouchJoystick() {
    // A new touch ends a running auto-run before the stick steers again.
    toggle->SetOn(false);
    SetAutoRun(false);
    touchJoyStick = true;
}

void AutoRunControl::EndTouchJoystick() {
    touchJoyStick = false;
    SetAutoRun(toggle->IsOn());
    // The control stays visible only while auto-run is locked.
    if (!toggle->IsOn()) Object().SetActive(false);
}

void AutoRunControl::OnPointerEnter(const Gui::Pointer&) {
    isEnter = true;
}

void AutoRunControl::OnPointerExit(const Gui::Pointer&) {
    isEnter = false;
}

}  // namespace Kr::Scripts
