#pragma once

#include "engine/ui/Widget.h"

namespace Engine::Gui {

/// The root of a tree of widgets, which covers the screen and draws over every camera. Later siblings draw on top.
/// Inside another canvas it only lifts its subtree out of any clip and to another sorting order, when `OverrideSorting`
/// is set.
class Canvas : public Widget {
public:
    static constexpr int HookOrder = Order::EngineParts;

    /// The canvas is scaled so that at least this many units fit on the screen.
    Vec2 ReferenceSize{1920, 1080};
    /// Higher orders draw later and take pointers first.
    int SortingOrder = 0;
    bool OverrideSorting = false;

    /// The outermost canvas above an object, or on it.
    static Ref<Canvas> RootOf(Ref<SceneObject> object);

    bool IsRoot() const;
    /// Pixels per unit.
    float ScaleFactor() const;

    void WhenLoaded() override;
    void WhenEnabled() override;
    void Arrange() override;
    void PassDown(Inherited& state) const override;
};

}  // namespace Engine::Gui
