#pragma once

#include "engine/ui/Widget.h"

namespace Engine::Gui {

/// Fades or switches off a whole subtree of widgets.
class CanvasGroup : public Widget {
public:
    float Alpha = 1;
    bool Interactable = true;   ///< When false, the controls below are greyed and ignore pointers.
    bool BlocksPointer = true;  ///< When false, pointers pass through the subtree.

    void PassDown(Inherited& state) const override;
};

}  // namespace Engine::Gui
