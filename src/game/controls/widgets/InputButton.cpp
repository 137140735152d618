#include "game/controls/widgets/InputButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/Rectangle.h"
#include "game/controls/Controls.h"

namespace Game::GlobalComponent {

using namespace Engine;

void InputButton::EachFrame() {
    if (!button) button = GetComponent<Gui::Button>();
    if (!button || !Controls::GetButtonDown(InputButtonName)) return;
    // As a tap would: a window over the button keeps the key from it too.
    const Ref<SceneObject> top = Gui::Pointers::TopObjectAt(button->Box()->ScreenRect().Center());
    if (top && top->IsUnder(Object())) button->Clicked.Raise();
}

}  // namespace Game::GlobalComponent
