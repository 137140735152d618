/*
 * Works out a size and a place from the parent's rectangle and writes the place to the scene
 * object. Each placing is remembered, which lets a later Follow tell a direct move of the object
 * from a change in the parent. A new anchor, pivot or size is then carried down to the children
 * whose place depends on it.
 */
#include "engine/ui/Rectangle.h"

#include "engine/ui/detail/Canvases.h"

namespace Engine::Gui {
namespace {

/// Smaller changes of size are rounding, and are not worth another layout.
constexpr float SizeTolerance = 0.01f;

bool IsSame(Vec2 a, Vec2 b) {
    return a.x == b.x && a.y == b.y;
}

}  // namespace

Ref<Rectangle> Rectangle::Of(Ref<SceneObject> object) {
    return object->GetOrAddComponent<Rectangle>();
}

void Rectangle::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin && max == anchorMax) return;
    // Takes in a direct move while the old anchors still hold. After a change of parent, Follow
    // would otherwise measure it from the new ones.
    Follow();
    anchorMin = min;
    anchorMax = max;
    Reshaped();
}

void Rectangle::SetPivot(Vec2 fraction) {
    if (fraction == pivot) return;
    Follow();
    pivot = fraction;
    Reshaped();
}

Vec2 Rectangle::AnchoredPosition() const {
    Follow();
    return anchoredPosition;
}

void Rectangle::SetAnchoredPosition(Vec2 position) {
    // There is no Follow first, so a direct move that was not yet taken in is overwritten.
    anchoredPosition = position;
    MoveTo(AnchorPoint());
}

void Rectangle::SetSizeDelta(Vec2 delta) {
    const bool differs = Vec2::Distance(delta, sizeDelta) > SizeTolerance;
    // Stored even within the tolerance; only the layout and the children are spared.
    sizeDelta = delta;
    if (differs) Reshaped();
}

Vec2 Rectangle::Size() const {
    return AnchorSpan() + sizeDelta;
}
void Rectangle::SetSize(Vec2 size) {
    SetSizeDelta(size - AnchorSpan());
}

void Rectangle::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // The size delta must be set first, as the pivot's place is a fraction of it. Margins of 10 on
    // a stretched rectangle give a delta of -20, and a central pivot lands at 10 - 20 * 0.5 = 0.
    SetAnchoredPosition(min + Vec2::Scale(sizeDelta, pivot));
}

void Rectangle::Place(Vec2 anchor, Vec2 offset, Vec2 size) {
    SetAnchors(anchor, anchor);
    SetPivot(anchor);
    SetSizeDelta(size);
    SetAnchoredPosition(offset);
}

void Rectangle::Stretch(Margins margins) {
    SetAnchors(At::BottomLeft, At::TopRight);
    SetOffsets({margins.Left, margins.Bottom}, {-margins.Right, -margins.Top});
}

Rect Rectangle::LocalRect() const {
    const Vec2 size = Size();
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Rect Rectangle::ScreenRect() const {
    return RectIn(nullptr);
}

Rect Rectangle::RectIn(Ref<SceneObject> space) const {
    Follow();
    const Rect local = LocalRect();
    Vec3 low = Vec3::One * Math::Largest;
    Vec3 high = -low;
    // Under rotation any corner can be the outermost, so all four are measured.
    for (Vec2 corner : {At::BottomLeft, At::TopLeft, At::TopRight, At::BottomRight}) {
        Vec3 point = Object().PointToWorld(Vec3(PointIn(local, corner)));
        if (space) point = space->PointToLocal(point);
        low = Vec3::Min(low, point);
        high = Vec3::Max(high, point);
    }
    return Rect::FromCorners(low.XY(), high.XY());
}

Vec2 Rectangle::ScreenToLocal(Vec2 screenPoint) const {
    Follow();
    return Object().PointToLocal(Vec3(screenPoint, Object().Position().z)).XY();
}

Vec2 Rectangle::LocalToScreen(Vec2 localPoint) const {
    Follow();
    return Object().PointToWorld(Vec3(localPoint)).XY();
}

bool Rectangle::Contains(Vec2 screenPoint) const {
    const Vec3 scale = Object().WorldScale();
    // The scale is tested first, because at scale 0 a screen point has no single local
    // counterpart.
    return scale.x != 0 && scale.y != 0 && LocalRect().Contains(ScreenToLocal(screenPoint));
}

void Rectangle::Follow() const {
    const Vec2 anchorPoint = AnchorPoint();
    const Vec2 position = Object().LocalPosition().XY();
    if (!IsSame(position, placedAt)) {
        // Under the same parent, a move counts from the anchor point of the last placing, so a
        // shift of the parent's anchors still adds to it: placed at 50, moved to 60, anchor now at
        // 70, it ends at 80. Under a new parent it counts from the present anchor point, which
        // leaves the object where it is.
        anchoredPosition = position - (placedIn == Object().Parent() ? placedFrom : anchorPoint);
    }
    MoveTo(anchorPoint);
}

Rect Rectangle::ParentRect() const {
    const Ref<SceneObject> parent = Object().Parent();
    const Ref<Rectangle> box = parent ? parent->GetComponent<Rectangle>() : nullptr;
    return box ? box->LocalRect() : Rect{};
}

Vec2 Rectangle::AnchorSpan() const {
    // Coinciding anchors end the climb here; otherwise the parent's size may depend on its own
    // parent in turn.
    return IsSame(anchorMin, anchorMax) ? Vec2::Zero : Vec2::Scale(ParentRect().Size(), anchorMax - anchorMin);
}

Vec2 Rectangle::AnchorPoint() const {
    // With anchors at 0 and 1 and a pivot of 0.25, this is a quarter of the way across the parent.
    return PointIn(ParentRect(), anchorMin + Vec2::Scale(anchorMax - anchorMin, pivot));
}

void Rectangle::MoveTo(Vec2 anchorPoint) const {
    SceneObject& object = Object();
    placedIn = object.Parent();
    placedFrom = anchorPoint;
    // Recorded even when the object already stands there, or the next Follow would mistake its
    // position for a direct move.
    placedAt = anchorPoint + anchoredPosition;
    const Vec3 position = object.LocalPosition();
    if (!IsSame(position.XY(), placedAt)) object.SetLocalPosition(Vec3(placedAt, position.z));
}

void Rectangle::Reshaped() {
    Canvases::NoteReshape();
    FollowWithChildren();
}

void Rectangle::FollowWithChildren() const {
    Follow();
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const Ref<Rectangle> child = Object().Child(i)->GetComponent<Rectangle>();
        if (!child) continue;
        // Only a stretched child changes its size, and so the anchors of its own children.
        IsSame(child->anchorMin, child->anchorMax) ? child->Follow() : child->FollowWithChildren();
    }
}

}  // namespace Engine::Gui
