#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace Engine::Gui {

/// A control that a click turns on or off.
class Toggle : public Control {
public:
    Ref<SceneObject> OnMark;   ///< Active while on.
    Ref<SceneObject> OffMark;  ///< Active while off.
    /// When set, the toggles below this object that name it too are alternatives: turning one on turns the others off,
    /// and a click does not turn one off.
    Ref<SceneObject> Group;
    Event<bool> Changed;

    bool IsOn() const { return on; }
    /// Raises `Changed` when the value differs.
    void SetOn(bool value);
    void SetOnSilently(bool value);

    void WhenEnabled() override;
    void OnPointerClick(const Pointer& pointer) override;

private:
    bool on = false;
};

}  // namespace Engine::Gui
