/*
 * Keeps the shared button list in step with enabling; the check before adding prevents a double
 * entry.
 */
#include "game/ui/widgets/BackButton.h"

#include "engine/core/Containers.h"
#include "engine/ui/Button.h"

using namespace Engine;

void BackButton::WhenEnabled() {
    if (!_button) _button = GetComponent<Gui::Button>();
    if (!Contains(s_Buttons, _button)) s_Buttons.push_back(_button);
}

void BackButton::WhenDisabled() {
    RemoveFirst(s_Buttons, _button);
}
