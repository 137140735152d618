#include "engine/ui/Button.h"

namespace Engine::Gui {

void Button::Click() {
    if (IsUsable()) Clicked.Raise();
}

void Button::OnPointerClick(const Pointer&) {
    Click();
}

}  // namespace Engine::Gui
