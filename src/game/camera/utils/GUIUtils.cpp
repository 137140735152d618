/*
 * Draws the editing window's rows: each call takes the next row, so the order of calls sets the
 * order on screen. LabelledRow draws the label and leaves the rest of the row to a slider, toggle
 * or text field. Vector2 and Vector3 share NumberRow, which splits that rest between their
 * components. Edits are written straight through the caller's references.
 */
#include "game/camera/utils/GUIUtils.h"

#include <fmt/format.h>
#include <charconv>

#include "engine/ui/immediate/Immediate.h"

namespace Game::Character::Utils {

using namespace Engine;

using Gui::Immediate;

namespace {

// Pixels.
constexpr float RowHeight = 20;
constexpr float FieldGap = 3;

/// Starts a row with its label and returns the rest of it.
Rect LabelledRow(const std::string& label) {
    const Rect row = Immediate::NextRow(RowHeight);
    Immediate::Box({row.x, row.y, GUIUtils::labelMaxWidth, row.Height}, label, "label");
    return Rect::FromCorners({row.x + GUIUtils::labelMaxWidth, row.y}, row.Max());
}

/// Text that is no number leaves the value as it is.
bool NumberField(const Rect& area, float& value) {
    std::string text = fmt::format("{}", value);
    if (!Immediate::TextField(area, text)) return false;
    float typed = value;
    // On failure from_chars leaves typed at the old value. A leading number is enough, so 12abc
    // gives 12.
    std::from_chars(text.data(), text.data() + text.size(), typed);
    // The finite test comes first, because from_chars also accepts inf and nan. The exchange
    // stores the number and yields the old one, so retyping the same value reports no change.
    return std::isfinite(typed) && std::exchange(value, typed) != typed;
}

bool NumberRow(const std::string& label, std::initializer_list<float*> values) {
    Rect field = LabelledRow(label);
    // Each field gives up 3 pixels for the gap: 300 pixels for three values make fields 97 wide,
    // 100 apart.
    field.Width = field.Width / static_cast<float>(values.size()) - FieldGap;
    bool changed = false;
    for (float* value : values) {
        // The |= operator does not short-circuit, so the remaining fields are still drawn after
        // one has changed.
        changed |= NumberField(field, *value);
        field.x += field.Width + FieldGap;
    }
    return changed;
}

}  // namespace

bool GUIUtils::SliderEdit(const std::string& label, float min, float max, float& value) {
    return Immediate::Slider(LabelledRow(label), min, max, value);
}

bool GUIUtils::Toggle(const std::string& label, bool& value) {
    return Immediate::Toggle(LabelledRow(label), value);
}

bool GUIUtils::String(const std::string& label, std::string& value) {
    return Immediate::TextField(LabelledRow(label), value);
}

bool GUIUtils::Vector2(const std::string& label, Vec2& value) {
    return NumberRow(label, {&value.x, &value.y});
}

bool GUIUtils::Vector3(const std::string& label, Vec3& value) {
    return NumberRow(label, {&value.x, &value.y, &value.z});
}

/// Selections have no editor.
bool GUIUtils::Selection(const std::string&, const std::vector<std::string>&, int&) {
    return false;
}

void GUIUtils::Separator(const std::string& label, float height) {
    Immediate::Box(Immediate::NextRow(height), label, "button");
}

}  // namespace Game::Character::Utils
