/*
 * Replays the pointer events that the overlay receives on the listeners beneath it, found afresh
 * by position for each event. Presses and drags also remember whom they reached, so that those
 * widgets get their release or drag end even when the pointer has moved off them or the overlay is
 * disabled midway.
 */
#include "game/quests/tutorial/ClickableReverse.h"

#include <utility>

#include "engine/core/Containers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/Widget.h"

using namespace Engine;

namespace Game::GlobalComponent::Training {

namespace {

/// The enabled listeners of one kind on the widgets under the pointer, the overlay's own excepted.
template <class Listener>
std::vector<Ref<Component>> ListenersUnder(const ClickableReverse& overlay, const Gui::Pointer& pointer) {
    std::vector<Ref<Component>> listeners;
    for (const Ref<SceneObject>& hit : Gui::Pointers::ObjectsAt(pointer.Position)) {
        // Without the first test the overlay would forward to itself and recurse. The second
        // confines forwarding to the chosen canvas, when one is set.
        if (hit == overlay.Object() || (overlay.RootRaycaster && !hit->IsUnder(overlay.RootRaycaster->Object())))
            continue;
        for (const Ref<Component>& component : hit->GetComponents<Component>()) {
            if (component.Is<Listener>() && component->IsActiveAndEnabled()) listeners.push_back(component);
        }
    }
    return listeners;
}

template <class Listener>
void Forward(const std::vector<Ref<Component>>& listeners, void (Listener::*handler)(const Gui::Pointer&),
             const Gui::Pointer& pointer) {
    for (const Ref<Component>& component : listeners) {
        if (Listener* listener = component.As<Listener>().Get()) (listener->*handler)(pointer);
    }
}

}  // namespace

void ClickableReverse::OnPointerDown(const Gui::Pointer& pointer) {
    const auto listeners = ListenersUnder<IPressListener>(*this, pointer);
    // Recorded before the handlers run, so that a handler which disables the overlay still gets
    // its widget released. The local list is the one walked, since that release empties the
    // member.
    downPressedComponents.insert(downPressedComponents.end(), listeners.begin(), listeners.end());
    downEventData = pointer;
    Forward(listeners, &IPressListener::OnPointerDown, pointer);
}

void ClickableReverse::OnPointerUp(const Gui::Pointer& pointer) {
    // A widget that the finger has slid off is released too.
    auto listeners = std::exchange(downPressedComponents, {});
    // Widgets under the finger now are added once each, so one that was both pressed and released
    // over gets a single release.
    for (const auto& listener : ListenersUnder<IPressListener>(*this, pointer)) {
        if (!Contains(listeners, listener)) listeners.push_back(listener);
    }
    Forward(listeners, &IPressListener::OnPointerUp, pointer);
}

void ClickableReverse::OnPointerClick(const Gui::Pointer& pointer) {
    Forward(ListenersUnder<IPressListener>(*this, pointer), &IPressListener::OnPointerClick, pointer);
}

void ClickableReverse::OnPointerExit(const Gui::Pointer&) {
    // The list is emptied before any handler runs, so disabling the overlay from inside one cannot
    // release the same widgets twice.
    Forward(std::exchange(downPressedComponents, {}), &IPressListener::OnPointerUp, downEventData);
}

void ClickableReverse::OnDrag(const Gui::Pointer& pointer) {
    const auto listeners = ListenersUnder<IDragListener>(*this, pointer);
    for (const auto& listener : listeners) {
        // A drag crosses a widget over many moves, but it is remembered once and so gets one
        // OnDragEnd.
        if (!Contains(dragedComponents, listener)) dragedComponents.push_back(listener);
    }
    dragEventData = pointer;
    Forward(listeners, &IDragListener::OnDrag, pointer);
}

void ClickableReverse::OnDragEnd(const Gui::Pointer&) {
    Forward(std::exchange(dragedComponents, {}), &IDragListener::OnDragEnd, dragEventData);
}

void ClickableReverse::WhenDisabled() {
    Widget::WhenDisabled();
    // Both calls do nothing when no press or drag is pending, because their lists are then empty.
    OnPointerExit(downEventData);
    OnDragEnd(dragEventData);
}

}  // namespace Game::GlobalComponent::Training
