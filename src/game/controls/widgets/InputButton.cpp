#include "game/controls/widgets/InputButton.h"

#include "engine/ui/Button.h"
#include "game/controls/Controls.h"

namespace Game::GlobalComponent {

void InputButton::EachFrame() {
    if (!button) button = GetComponent<Engine::Gui::Button>();
    if (button && Controls::GetButtonDown(InputButtonName)) button->Clicked.Raise();
}

}  // namespace Game::GlobalComponent
