/*
 * Edits a text while the box has the keyboard: each frame applies the keys and then checks whether
 * editing ends, and arranging copies the text to the label with a blinking caret. `SetText` and
 * `SetEditing` raise events only on a real change, so repeated calls are harmless.
 */
#include "engine/ui/InputBox.h"

#include "engine/core/Containers.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/system/Text.h"
#include "engine/ui/Pointers.h"

namespace Engine::Gui {
namespace {

constexpr float CaretPeriod = 1;  ///< Seconds.

}  // namespace

void InputBox::SetText(const std::string& newText) {
    if (std::exchange(text, newText) != newText) Changed.Raise(text);
}

void InputBox::SetEditing(bool value) {
    if (std::exchange(editing, value) == value) return;
    Input::SetTyping(value);
    if (!value) EditingEnded.Raise(text);
}

void InputBox::WhenDisabled() {
    Control::WhenDisabled();
    SetEditing(false);
}

void InputBox::EachFrame() {
    if (!editing) return;
    // Works on decoded characters, so Backspace cannot leave half a UTF-8 sequence behind.
    std::u32string letters = Engine::Text::Decode(text);
    if (Input::Pressed(Key::Backspace) && !letters.empty()) letters.pop_back();
    for (char32_t letter : Engine::Text::Decode(Input::TypedText())) {
        if (SizeOf(letters) < MaxLength) letters.push_back(letter);
    }
    // Comes before the check for leaving, so letters typed in the same frame as Enter reach
    // `EditingEnded`.
    SetText(Engine::Text::Encode(letters));
    if (Input::Pressed(Key::Enter) || Input::Pressed(Key::Escape) || Pointers::PressedOutside(Object())) {
        SetEditing(false);
    }
}

void InputBox::Arrange() {
    Control::Arrange();
    if (Placeholder) Placeholder->SetActive(text.empty() && !editing);
    if (!Display) return;
    Display->Markup = false;
    Display->Text = text;
    if (editing && Math::Repeat(Time::UnscaledNow(), CaretPeriod) < CaretPeriod / 2) Display->Text += '|';
}

void InputBox::OnPointerClick(const Pointer&) {
    if (IsUsable()) SetEditing(true);
}

}  // namespace Engine::Gui
