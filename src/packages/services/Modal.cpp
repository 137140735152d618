#include "packages/services/Modal.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

using namespace Engine;

namespace Services {
namespace {

int openModals = 0;
int holdingModals = 0;

}  // namespace

void Modal::WhenAwake() {
    ++openModals;
    cursorWasLocked = Input::CursorLocked();
    isHolding = HoldsGameTime();
    if (isHolding && holdingModals++ == 0) Time::SetHeld(true);
    AfterFrame();
}

// Every frame, because the game underneath goes on running its frame hooks and may take the input back.
void Modal::AfterFrame() {
    Input::SetCursorLocked(false);
    Input::SetTyping(true);
}

void Modal::WhenDisabled() {
    if (std::exchange(isHolding, false) && --holdingModals == 0) Time::SetHeld(false);
    if (--openModals > 0) return;
    Input::SetTyping(false);
    Input::SetCursorLocked(cursorWasLocked);
}

bool Modal::WasStruck(Key key) {
    if (Input::Pressed(key)) pressedKey = key;
    return pressedKey == key && Input::Released(key);
}

void Modal::Dismiss() {
    Object().SetActive(false);
    Destroy(Object());
}

}  // namespace Services
