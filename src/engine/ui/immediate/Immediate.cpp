/*
 * Widgets answer the mouse during the call and append patches to one shared state, which the
 * overlay paints in the order of the calls. At the input phase BeginFrame empties the patches, so
 * a widget must be called again in every frame in which it is to show. Dragging and keyboard focus
 * outlast the frame and are tied to a widget by its area; a widget whose area changes loses them.
 */
#include "engine/ui/immediate/Immediate.h"

#include <optional>
#include <vector>

#include "engine/core/Frame.h"
#include "engine/input/Input.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Overlay.h"

namespace Engine::Gui {

namespace {

// Pixels.
constexpr int TextSize = 13;
constexpr float Padding = 3;
constexpr float KnobWidth = 8;
constexpr float ScrollPerNotch = 40;

struct Patch {
    Rect Area;
    Color Fill;
    std::string Text;
    std::optional<Rect> Clip;
};

/// Widgets are told apart by their areas.
struct State {
    std::vector<Patch> Patches;
    std::optional<Rect> View;
    float RowTop = 0;
    std::optional<Rect> Dragged;
    std::optional<Rect> Focused;
    // Set when the focused field is called, so that BeginFrame can tell whether it is still in
    // use.
    bool FocusShown = false;
    std::string Typed;
};

// Declared early because the hooks that it registers call it themselves.
State& Current();

Color FillOf(const std::string& style) {
    if (style == "box") return Color::Hex(0x181c22, 0.85f);
    if (style == "button") return Color::Hex(0x5a7fb0);
    if (style == "field") return Color::Hex(0x39404b);
    return Color::Clear;
}

void PaintText(Overlay& overlay, const Patch& patch) {
    GlyphAtlas& font = GlyphAtlas::Get(TextSize, false);
    // Centres the span from ascent to descent and rounds down to a whole pixel. With a centre at
    // 100, ascent 10 and descent 3, the baseline is 96.
    Vec2 pen{patch.Area.x + Padding, std::floor(patch.Area.Center().y - (font.Ascent() - font.Descent()) / 2)};
    for (std::size_t position = 0; position < patch.Text.size();) {
        // NextLetter moves the position on, which is why the loop has no step of its own.
        const Glyph& glyph = font.Find(GlyphAtlas::NextLetter(patch.Text, position));
        // Text is cut before the first letter that would cross the right side.
        if (pen.x + glyph.Advance > patch.Area.Max().x) return;
        const Rect area = Rect::FromCorners(pen + glyph.Area.Min(), pen + glyph.Area.Max());
        if (glyph.Texture)
            overlay.AddRect(area, Color::White, {.Texture = glyph.Texture, .Clip = patch.Clip}, glyph.Uv);
        pen.x += glyph.Advance;
    }
}

void Paint(Overlay& overlay) {
    for (const Patch& patch : Current().Patches) {
        if (patch.Fill.a > 0) overlay.AddRect(patch.Area, patch.Fill, {.Clip = patch.Clip});
        PaintText(overlay, patch);
    }
}

void SetFocus(std::optional<Rect> field) {
    Current().Focused = field;
    Input::SetTyping(field.has_value());
}

void BeginFrame() {
    State& state = Current();
    state.Patches.clear();
    state.View.reset();
    if (!Input::Held(Key::MouseLeft)) state.Dragged.reset();
    // A click ends the focus even inside the field; TextField then takes it again in the same
    // frame and reloads the caller's text.
    const bool left = !state.FocusShown || Input::Pressed(Key::MouseLeft) || Input::Pressed(Key::Enter);
    if (state.Focused && left) SetFocus(std::nullopt);
    state.FocusShown = false;
}

State& Current() {
    // The first use joins the frame and the painting once. The state is not deleted, so the hooks
    // can use it to the end.
    static State& state = *[] {
        Frame::Join(Phase::Input, BeginFrame);
        Overlay::Painting().Add(Paint);
        return new State;
    }();
    return state;
}

void EraseLastLetter(std::string& text) {
    std::size_t last = 0;
    // Letters differ in byte length, so the start of the last one is found by walking from the
    // front. Empty text stays empty.
    for (std::size_t position = 0; position < text.size(); GlyphAtlas::NextLetter(text, position)) last = position;
    text.resize(last);
}

}  // namespace

void Immediate::BeginScrollView(const Rect& area, Vec2 scroll) {
    // Drawn before the view is set, so that the background is not clipped by its own area.
    Box(area, "");
    Current().View = area;
    Current().RowTop = area.Max().y + scroll.y;
}

Rect Immediate::NextRow(float height) {
    State& state = Current();
    const Rect view = state.View.value();
    // With y up, rows go downwards: from a top of 100, rows 20 high start at 77 and 54. Outside a
    // scroll view, value() throws.
    state.RowTop -= height + Padding;
    return {view.x + Padding, state.RowTop, view.Width - 2 * Padding, height};
}

void Immediate::EndScrollView(Vec2& scroll) {
    State& state = Current();
    const Rect view = state.View.value();
    // The present scroll cancels out, leaving the height of the rows plus padding minus that of
    // the view. Six rows of 20 take 138, so a view 100 high scrolls by at most 41. Rows that fit
    // give 0.
    const float furthest = std::max(0.0f, scroll.y + view.y - state.RowTop + Padding);
    if (IsUnderMouse(view)) scroll.y -= Input::WheelDelta() * ScrollPerNotch;
    scroll.y = Math::Clamp(scroll.y, 0, furthest);
    state.View.reset();
}

void Immediate::Box(const Rect& area, const std::string& text, const std::string& style) {
    State& state = Current();
    if (!state.View || state.View->Overlaps(area)) state.Patches.push_back({area, FillOf(style), text, state.View});
}

bool Immediate::Toggle(const Rect& area, bool& value) {
    const bool pressed = WasPressed(area);
    if (pressed) value = !value;
    Box({area.x, area.y, area.Height, area.Height}, value ? "✓" : "", value ? "button" : "field");
    return pressed;
}

bool Immediate::Slider(const Rect& area, float min, float max, float& value) {
    const float before = value;
    const float travel = area.Width - KnobWidth;
    if (WasPressed(area)) Current().Dragged = area;
    // The drag lasts while the button is held, even when the mouse leaves the area. The knob's
    // centre follows the mouse: at width 108 the travel is 100, and a mouse 54 from the left gives
    // one half.
    if (Current().Dragged == area)
        value = Math::Lerp(min, max, (Input::MousePosition().x - area.x - KnobWidth / 2) / travel);
    Box(area, "", "field");
    Box({area.x + travel * Math::InverseLerp(min, max, value), area.y, KnobWidth, area.Height}, "", "button");
    return value != before;
}

bool Immediate::TextField(const Rect& area, std::string& text) {
    State& state = Current();
    if (WasPressed(area)) {
        SetFocus(area);
        state.Typed = text;
    }
    if (state.Focused != area) {
        Box(area, text, "field");
        return false;
    }

    state.FocusShown = true;
    const std::string before = state.Typed;
    state.Typed += Input::TypedText();
    if (Input::Pressed(Key::Backspace)) EraseLastLetter(state.Typed);
    Box(area, state.Typed + "|", "button");
    // Compares whole texts, so a letter typed and erased in the same frame counts as no change.
    if (state.Typed == before) return false;
    text = state.Typed;
    return true;
}

bool Immediate::IsUnderMouse(const Rect& area) {
    const Vec2 mouse = Input::MousePosition();
    // Inside a scroll view the mouse must be over the visible part as well, so rows scrolled out
    // of sight do not react.
    return !Input::CursorLocked() && area.Contains(mouse) && Current().View.value_or(area).Contains(mouse);
}

bool Immediate::WasPressed(const Rect& area) {
    return Input::Pressed(Key::MouseLeft) && IsUnderMouse(area);
}

}  // namespace Engine::Gui
