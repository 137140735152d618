#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace Engine::Gui {

/// Turns presses on its object into events that content can bind.
class PointerEvents : public Widget, public IPressListener {
public:
    Event<> Pressed;
    Event<> Released;
    Event<> Clicked;

    void OnPointerDown(const Pointer&) override { Pressed.Raise(); }
    void OnPointerUp(const Pointer&) override { Released.Raise(); }
    void OnPointerClick(const Pointer&) override { Clicked.Raise(); }
};

}  // namespace Engine::Gui
