#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace Engine::Gui {

/// What a control's face is multiplied with in each state.
struct StateTints {
    Color Normal{1, 1, 1, 1};
    Color Hovered{1.12f, 1.12f, 1.12f, 1};
    Color Pressed{0.78f, 0.78f, 0.78f, 1};
    Color Disabled{0.55f, 0.55f, 0.55f, 0.6f};
};

/// Base of the widgets that the player operates.
class Control : public Widget, public IPressListener, public IHoverListener {
public:
    bool Interactable = true;
    Ref<Graphic> Face;  ///< The graphic that shows the state.
    StateTints Tints;

    /// Enabled, interactable, and under no canvas group that says otherwise.
    bool IsUsable() const;
    bool IsPressed() const { return pressed; }

    void WhenDisabled() override;
    void Arrange() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerEnter(const Pointer& pointer) override;
    void OnPointerExit(const Pointer& pointer) override;

private:
    bool pressed = false;
    bool hovered = false;
};

}  // namespace Engine::Gui
