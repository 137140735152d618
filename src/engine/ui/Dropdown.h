#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Engine::Gui {

/// A choice of one text from a list that opens on a click.
class Dropdown : public Control {
public:
    std::vector<std::string> Options;
    Ref<Label> Caption;
    Ref<SceneObject> List;    ///< Active while open; lays out its children.
    Ref<Button> RowTemplate;  ///< An inactive child of the list with a label below it, copied for each option.
    Event<int> Changed;

    int Value() const { return value; }
    /// Clamps to the options, and raises `Changed` when the value differs.
    void SetValue(int index);
    bool IsOpen() const { return !rows.empty(); }
    void Open();
    void Close();

    void WhenDisabled() override;
    void EachFrame() override;
    void Arrange() override;
    void OnPointerClick(const Pointer& pointer) override;

private:
    int value = 0;
    std::vector<Ref<SceneObject>> rows;
};

}  // namespace Engine::Gui
