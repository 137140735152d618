/*
 * Declares an overlay that is itself a press, drag and hover target, along with the record of
 * which widgets are still owed an ending event.
 */
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace Game::GlobalComponent::Training {

/// An overlay that passes the pointer on to the widgets under it.
class ClickableReverse : public Engine::Gui::Widget,
                         public Engine::Gui::IPressListener,
                         public Engine::Gui::IDragListener,
                         public Engine::Gui::IHoverListener {
public:
    // When null, hits on any canvas are forwarded to.
    Engine::Ref<Engine::Gui::Canvas> RootRaycaster;

    void OnPointerDown(const Engine::Gui::Pointer& pointer) override;
    void OnPointerUp(const Engine::Gui::Pointer& pointer) override;
    void OnPointerClick(const Engine::Gui::Pointer& pointer) override;
    void OnDrag(const Engine::Gui::Pointer& pointer) override;
    void OnDragEnd(const Engine::Gui::Pointer& pointer) override;
    void OnPointerExit(const Engine::Gui::Pointer& pointer) override;

    void WhenDisabled() override;

private:
    // Filled by a press and emptied by release, exit or disabling.
    std::vector<Engine::Ref<Engine::Component>> downPressedComponents;
    std::vector<Engine::Ref<Engine::Component>> dragedComponents;
    // The latest press, replayed as the release when the pointer leaves or the overlay is
    // disabled.
    Engine::Gui::Pointer downEventData;
    // The latest drag move, which OnDragEnd forwards in place of its own argument.
    Engine::Gui::Pointer dragEventData;
};

}  // namespace Game::GlobalComponent::Training
