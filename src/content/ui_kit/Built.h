#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/Rectangle.h"

namespace Content::Ui {

namespace At = Engine::Gui::At;
using Engine::Gui::Margins;

/// What a builder made: its main component `T` and the object round it. Calls chain; `->` reaches the component; and it
/// converts to a `Ref` to the component, to the object or to the object's rectangle, whichever a field wants.
template <class T>
class Built {
public:
    Built() = default;
    Built(Engine::Ref<T> main, Engine::Ref<Engine::SceneObject> outer, Engine::Ref<Engine::SceneObject> inner)
        : component(main), object(outer), inside(inner) {}
    explicit Built(Engine::Ref<T> main) : Built(main, main->Object(), main->Object()) {}

    T* operator->() const { return component.operator->(); }
    Engine::Ref<T> Get() const { return component; }
    Engine::Ref<Engine::SceneObject> Object() const { return object; }
    Engine::Ref<Engine::Gui::Rectangle> Box() const { return Engine::Gui::Rectangle::Of(object); }
    /// Where children go: for a scroll list its content, for most things the object itself.
    Engine::Ref<Engine::SceneObject> Inside() const { return inside; }

    template <class U>
        requires(std::is_convertible_v<T*, U*> || std::is_same_v<U, Engine::SceneObject> ||
                 std::is_same_v<U, Engine::Gui::Rectangle>)
    operator Engine::Ref<U>() const {
        if constexpr (std::is_convertible_v<T*, U*>) {
            return component;
        } else if constexpr (std::is_same_v<U, Engine::SceneObject>) {
            return object;
        } else {
            return Box();
        }
    }

    /// Anchors and pivots at one point of the parent. Offsets have y up: `Place(At::TopRight, {-20, -20}, {200, 60})`.
    Built Place(Engine::Vec2 anchor, Engine::Vec2 offset, Engine::Vec2 size) const {
        Box()->Place(anchor, offset, size);
        return *this;
    }
    /// The same at its present size.
    Built Place(Engine::Vec2 anchor, Engine::Vec2 offset = {}) const { return Place(anchor, offset, Box()->Size()); }
    Built Size(float width, float height) const {
        Box()->SetSize({width, height});
        return *this;
    }
    /// Fills the parent.
    Built Stretch(Margins margins = {}) const { return Span(At::BottomLeft, At::TopRight, margins); }
    /// Fills a part of the parent, given in fractions: `Span({0, 0}, {0.3f, 1})` is the left third.
    Built Span(Engine::Vec2 min, Engine::Vec2 max, Margins margins = {}) const {
        Box()->Stretch(margins);
        Box()->SetAnchors(min, max);
        return *this;
    }
    /// A strip of the parent's full width along its top or bottom.
    Built Top(float height, Margins margins = {}) const {
        return Span(At::TopLeft, At::TopRight, {margins.Left, -margins.Top - height, margins.Right, margins.Top});
    }
    Built Bottom(float height, Margins margins = {}) const {
        return Span(At::BottomLeft, At::BottomRight,
                    {margins.Left, margins.Bottom, margins.Right, -margins.Bottom - height});
    }
    /// In a row or column, takes a share of the room that the others leave.
    Built Grow(float share = 1) const {
        object->template GetOrAddComponent<Engine::Gui::LayoutItem>()->Share = share;
        return *this;
    }
    /// In a row, column or grid, keeps its own place.
    Built Loose() const {
        object->template GetOrAddComponent<Engine::Gui::LayoutItem>()->Ignored = true;
        return *this;
    }

    Built Named(std::string name) const {
        object->SetName(std::move(name));
        return *this;
    }
    Built Hidden() const {
        object->SetActive(false);
        return *this;
    }
    /// For graphics.
    Built Tinted(Engine::Color tint) const {
        component->Tint = tint;
        return *this;
    }
    /// For labels, rows, columns and grids.
    Built Aligned(Engine::Vec2 alignment) const {
        component->Alignment = alignment;
        return *this;
    }
    /// For rows, columns and grids.
    Built Padded(Margins padding) const {
        component->Padding = padding;
        return *this;
    }
    /// For buttons: `OnClick(panel, &Panel::Close)`, or a lambda that captures only `Ref`s and values.
    template <class... Listener>
    Built OnClick(Listener... listener) const {
        component->Clicked.Bind(std::move(listener)...);
        return *this;
    }
    /// For toggles, sliders, drop-downs and input boxes.
    template <class... Listener>
    Built OnChange(Listener... listener) const {
        component->Changed.Bind(std::move(listener)...);
        return *this;
    }

    /// Adds another component to the object, and returns that component.
    template <class C, class... SetUp>
    Engine::Ref<C> Add(SetUp&&... setUp) const {
        return object->template AddComponent<C>(std::forward<SetUp>(setUp)...);
    }

private:
    Engine::Ref<T> component;
    Engine::Ref<Engine::SceneObject> object;
    Engine::Ref<Engine::SceneObject> inside;
};

/// Where a builder puts what it makes: a scene object, or something built before.
struct Parent {
    Engine::Ref<Engine::SceneObject> Object;

    Parent(Engine::Ref<Engine::SceneObject> object) : Object(object) {}
    Parent(Engine::SceneObject& object) : Object(object) {}
    template <class T>
    Parent(const Built<T>& built) : Object(built.Inside()) {}
};

}  // namespace Content::Ui
