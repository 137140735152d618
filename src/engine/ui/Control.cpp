#include "engine/ui/Control.h"

#include "engine/ui/CanvasGroup.h"

namespace Engine::Gui {

bool Control::IsUsable() const {
    if (!Interactable || !IsActiveAndEnabled()) return false;
    for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->Interactable) return false;
    }
    return true;
}

void Control::WhenDisabled() {
    pressed = hovered = false;
    if (Face) Face->StateTint = Color::White;
}

void Control::Arrange() {
    if (!Face) return;
    Face->StateTint = !IsUsable() ? Tints.Disabled : pressed ? Tints.Pressed : hovered ? Tints.Hovered : Tints.Normal;
}

void Control::OnPointerDown(const Pointer&) {
    pressed = true;
}
void Control::OnPointerUp(const Pointer&) {
    pressed = false;
}
void Control::OnPointerEnter(const Pointer&) {
    hovered = true;
}
void Control::OnPointerExit(const Pointer&) {
    hovered = false;
}

}  // namespace Engine::Gui
