#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Rectangle.h"

namespace Engine::Gui {

struct Inherited;

/// Base of the components that a canvas lays out, draws or sends pointers to.
class Widget : public Component {
public:
    /// The rectangle of the widget's object.
    Ref<Rectangle> Box() const;

    /// Brings sizes, positions and looks up to date before drawing, parents first. It may run more than once in a
    /// frame.
    virtual void Arrange() {}
    /// Changes what this object and its descendants inherit.
    virtual void PassDown(Inherited& /*state*/) const {}

private:
    mutable Ref<Rectangle> box;
};

}  // namespace Engine::Gui
