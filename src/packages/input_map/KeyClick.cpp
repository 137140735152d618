#include "packages/input_map/KeyClick.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/Rectangle.h"

namespace InputMap {

using namespace Engine;

void KeyClick::EachFrame() {
    // The key that opens a panel often closes it too; one press must not do both.
    static int lastClickFrame = -1;
    if (!Input::Pressed(Key) || Input::IsTyping() || lastClickFrame == Time::FrameCount()) return;

    const Ref<Gui::Button> button = GetComponent<Gui::Button>();
    const Ref<SceneObject> top = Gui::Pointers::TopObjectAt(button->Box()->ScreenRect().Center());
    if (!top || !top->IsUnder(Object())) return;
    lastClickFrame = Time::FrameCount();
    button->Click();
}

}  // namespace InputMap
