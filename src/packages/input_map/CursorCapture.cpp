#include "packages/input_map/CursorCapture.h"

#include "engine/input/Input.h"
#include "engine/ui/Control.h"
#include "engine/ui/Pointers.h"

namespace InputMap {

using namespace Engine;

namespace {

constexpr float ClickSlack = 8;  ///< Pixels.

bool ClickedBesideControls() {
    const Gui::Pointer& mouse = Gui::Pointers::Mouse();
    return Input::Released(Key::MouseLeft) && Vec2::Distance(mouse.Position, mouse.PressPosition) <= ClickSlack &&
           !(mouse.Over && mouse.Over->GetComponentInParent<Gui::Control>());
}

}  // namespace

void CursorCapture::WhenDisabled() {
    Input::SetCursorLocked(false);
}

void CursorCapture::WhenFocusChanges(bool focused) {
    if (!focused) freed = true;
}

void CursorCapture::EachFrame() {
    const bool allowed = !Input::IsMobile() && (!Allowed || Allowed());
    // The mouse is the player's while he points with it: a mouse that he freed, or that he used on a panel's buttons,
    // stays free when the panel goes, as his next click is meant for a button that he sees. Taken back behind his
    // back, it would fall on the street as an attack. A panel worked with keys alone gives it back to the game.
    if (Input::IsMobile()) {
        freed = false;
    } else if (!allowed) {
        freed = freed || Input::Pressed(Key::MouseLeft);
    } else if (Input::Pressed(Key::Escape)) {
        // The Escape that closes a panel finds the cursor free, and so locks it.
        freed = Input::CursorLocked();
    } else if (freed && ClickedBesideControls()) {
        freed = false;
    }
    // Locking under a held button would turn the end of a click into a shot.
    Input::SetCursorLocked(allowed && !freed && (Input::CursorLocked() || !Input::Held(Key::MouseLeft)));
}

}  // namespace InputMap
