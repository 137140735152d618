/*
 * Turns a press into an open ring, a drag into a running sum of pointer movement, and a lift into
 * a closed ring. Release is the single way out of a hold, so each press's input block is given
 * back once.
 */
#include "game/ui/weapons/JoystickChooseWeapon.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Frame.h"
#include "engine/input/Input.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "packages/events/AssetEvent.h"
#include "packages/events/Variable.h"

namespace Kr::Scripts {

using namespace Engine;

void JoystickChooseWeapon::OnPointerDown(const Gui::Pointer& pointer) {
    // A second pointer during a hold is ignored; it would otherwise raise the input block twice.
    if (touch) return;
    touch = true;
    ++GlobalVariables::blockInput;
    // Cleared before the event, so that listeners to the opening do not find the previous drag.
    deltaDrag->SetValue(Vec2::Zero);
    mPointDown = pointer.Position;
    chooseWeaponEvent->Raise(true);
}

void JoystickChooseWeapon::OnDrag(const Gui::Pointer& pointer) {
    if (touch) deltaDrag->SetValue(deltaDrag->Value() + pointer.Delta);
}

void JoystickChooseWeapon::OnPointerUp(const Gui::Pointer&) {
    if (!touch) return;
    Release();
    if (source && selectWeapon) source->PlayOneShot(selectWeapon);
}

void JoystickChooseWeapon::EachFrame() {
    // Ends the hold when no finger is left on a mobile screen, even if no pointer-up arrived; no
    // sound is played then.
    if (touch && Input::IsMobile() && Input::TouchCount() == 0) Release();
}

void JoystickChooseWeapon::WhenDisabled() {
    // A hidden control never hears the finger lift.
    if (touch && !Frame::IsQuitting()) Release();
}

void JoystickChooseWeapon::Release() {
    touch = false;
    GlobalVariables::ReleaseInputBlock();
    chooseWeaponEvent->Raise(false);
}

}  // namespace Kr::Scripts
