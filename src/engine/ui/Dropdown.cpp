#include "engine/ui/Dropdown.h"

#include "engine/core/Containers.h"
#include "engine/ui/Pointers.h"

namespace Engine::Gui {

void Dropdown::SetValue(int index) {
    index = Math::ClampInt(index, 0, std::max(0, SizeOf(Options) - 1));
    if (std::exchange(value, index) != index) Changed.Raise(index);
}

void Dropdown::Open() {
    if (IsOpen() || Options.empty()) return;
    for (int i = 0; i < SizeOf(Options); ++i) {
        const Ref<Button> row = Instantiate(RowTemplate, RowTemplate->Object().Parent());
        row->GetComponentInChildren<Label>(Inactive::Include)->Text = Options[i];
        row->Clicked.Add(this, [this, i] {
            Close();
            SetValue(i);
        });
        row->Object().SetActive(true);
        rows.emplace_back(row->Object());
    }
    List->SetActive(true);
}

void Dropdown::Close() {
    for (const Ref<SceneObject>& row : std::exchange(rows, {})) Destroy(row);
    if (List) List->SetActive(false);
}

void Dropdown::WhenDisabled() {
    Control::WhenDisabled();
    Close();
}

void Dropdown::EachFrame() {
    if (IsOpen() && Pointers::PressedOutside(Object())) Close();
}

void Dropdown::Arrange() {
    Control::Arrange();
    if (Caption && value < SizeOf(Options)) Caption->Text = Options[value];
}

void Dropdown::OnPointerClick(const Pointer&) {
    if (IsUsable()) IsOpen() ? Close() : Open();
}

}  // namespace Engine::Gui
