#pragma once

#include <vector>

#include "engine/ui/Pointer.h"

namespace Engine::Gui {

/// Carries the mouse and the fingers to the widgets, once a frame before the physics steps.
class Pointers {
public:
    /// The objects of all graphics that take pointers at a screen point, topmost first.
    static std::vector<Ref<SceneObject>> ObjectsAt(Vec2 screenPoint);
    /// The first of them; empty when there is none.
    static Ref<SceneObject> TopObjectAt(Vec2 screenPoint);
    static const Pointer& Mouse();
    /// Whether a pointer went down in this frame on anything but this object and what is below it.
    static bool PressedOutside(Ref<SceneObject> object);

    /// Joins the frame. The first canvas does so.
    static void Start();
};

}  // namespace Engine::Gui
