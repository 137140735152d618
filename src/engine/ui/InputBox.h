#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace Engine::Gui {

/// A text that the player types. A click gives it the keyboard; Enter, Escape or a press elsewhere takes it away.
class InputBox : public Control {
public:
    Ref<Label> Display;
    Ref<SceneObject> Placeholder;  ///< Active while the box is empty and idle.
    int MaxLength = 200;           ///< Characters that can be typed.
    Event<std::string> Changed;
    Event<std::string> EditingEnded;

    const std::string& Text() const { return text; }
    void SetText(const std::string& newText);
    void SetEditing(bool value);

    void WhenDisabled() override;
    void EachFrame() override;
    void Arrange() override;
    void OnPointerClick(const Pointer& pointer) override;

private:
    std::string text;
    bool editing = false;
};

}  // namespace Engine::Gui
