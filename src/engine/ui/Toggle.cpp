/*
 * Switches a two-state control: SetOnSilently stores the value and shows the matching mark, and
 * SetOn adds the group rule and the event.
 */
#include "engine/ui/Toggle.h"

namespace Engine::Gui {

void Toggle::SetOn(bool value) {
    if (value == on) return;
    SetOnSilently(value);
    if (value && Group) {
        for (const Ref<Toggle>& other : Group->GetComponentsInChildren<Toggle>(Inactive::Include)) {
            // These nested calls pass false, so they skip this loop and cannot recurse further.
            if (other && other != this && other->Group == Group) other->SetOn(false);
        }
    }
    Changed.Raise(value);
}

void Toggle::SetOnSilently(bool value) {
    on = value;
    if (OnMark) OnMark->SetActive(on);
    if (OffMark) OffMark->SetActive(!on);
}

void Toggle::WhenEnabled() {
    SetOnSilently(on);
}

void Toggle::OnPointerClick(const Pointer&) {
    if (IsUsable()) SetOn(Group || !on);
}

}  // namespace Engine::Gui
