#pragma once

#include "engine/core/Component.h"
#include "engine/math/Geometry.h"
#include "engine/math/Vec2.h"

namespace Engine::Gui {

/// Distances inward from the four sides of a rectangle.
struct Margins {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    static constexpr Margins All(float distance) { return {distance, distance, distance, distance}; }
    static constexpr Margins Sides(float x, float y) { return {x, y, x, y}; }
};

/// Points of a rectangle as fractions of its size, for anchors, pivots and alignments.
namespace At {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace At

constexpr Vec2 PointIn(const Rect& rect, Vec2 fraction) {
    return rect.Min() + Vec2::Scale(rect.Size(), fraction);
}
constexpr Rect RectAround(Vec2 centre, Vec2 size) {
    return Rect::FromCorners(centre - size / 2, centre + size / 2);
}

/// Gives a scene object an extent and keeps it anchored in the rectangle of its parent.
///
/// The anchors are two points of the parent, as fractions of its size. The size is the span between them plus the size
/// delta, and the object's origin is the pivot. Position, rotation and scale remain the scene object's own: move the
/// object and the anchored position follows. Under a canvas, world positions are screen pixels with y up.
class Rectangle : public Component {
public:
    static constexpr int HookOrder = Order::EngineParts;

    /// The object's rectangle, which is added when it has none.
    static Ref<Rectangle> Of(Ref<SceneObject> object);

    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 fraction);

    /// The pivot's offset from its place between the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta);

    Vec2 Size() const;
    void SetSize(Vec2 size);
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }

    /// Sets the bottom-left corner's offset from the lower anchor, and the top-right one's from the upper.
    void SetOffsets(Vec2 min, Vec2 max);

    /// Anchors and pivots at one point of the parent: `Place(At::TopRight, {-20, -20}, {200, 60})`.
    void Place(Vec2 anchor, Vec2 offset, Vec2 size);
    /// Fills the parent.
    void Stretch(Margins margins = {});

    /// The extent in the object's own space.
    Rect LocalRect() const;
    /// The upright box round the extent, in pixels.
    Rect ScreenRect() const;
    /// The same in another object's space.
    Rect RectIn(Ref<SceneObject> space) const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    Vec2 LocalToScreen(Vec2 localPoint) const;
    /// False at scale 0.
    bool Contains(Vec2 screenPoint) const;

    /// Brings the object's position up to date with its parent. The canvas does so once a frame.
    void Follow() const;

    void WhenEnabled() override { Follow(); }

private:
    Rect ParentRect() const;
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;
    void MoveTo(Vec2 anchorPoint) const;
    void Reshaped();
    void FollowWithChildren() const;

    Vec2 anchorMin = At::Centre;
    Vec2 anchorMax = At::Centre;
    Vec2 pivot = At::Centre;
    Vec2 sizeDelta{100, 100};

    // Following notices direct moves of the object by comparing its position with the last one written.
    mutable Vec2 anchoredPosition;
    mutable Vec2 placedAt;
    mutable Vec2 placedFrom;
    mutable Ref<SceneObject> placedIn;
};

}  // namespace Engine::Gui
