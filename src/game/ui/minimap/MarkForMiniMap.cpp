/*
 * Shows a world object on the map through separate picture objects parented to the map's
 * WorldSpace, not to the mark itself. Init reads the map's settings and draws the icon; EachFrame
 * then moves and scales that icon to match the object and the current view. CheckVisibility, run
 * as a routine, measures the distance to the map's target and lets DrawArrow swap the icon for an
 * arrow. Hiding works through the tint's alpha, while the swap works through the active state.
 */
#include "game/ui/minimap/MarkForMiniMap.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Rectangle.h"
#include "game/ui/minimap/MarkButton.h"
#include "game/ui/minimap/MiniMap.h"

namespace Game::MiniMap {

using namespace Engine;

void MarkForMiniMap::Init() {
    miniMap = MiniMap::Instance();
    if (miniMap) {
        parent = miniMap->WorldSpace->Object();
        // The orthographic size is half the view's height, so 120 less the offset of 13 puts
        // arrows 107 metres from the target, just inside the edge.
        visibleRange = miniMap->MiniMapOrthographicSize - MarkVisibleOffset;
        iconY = SortLayer + parent->Position().y + 1;
    }
    DrawIcon();
}

void MarkForMiniMap::DrawIcon() {
    // Init can run again through RotateIcon or a direct call, and this keeps it from making a
    // second icon.
    if (drawedIcon) return;
    drawedIconSprite = CreatePicture("MapIcon", IconImage, IconScale);
    drawedIcon = drawedIconSprite->Object();
    drawing = true;
}

Ref<Engine::SpriteRenderer> MarkForMiniMap::CreatePicture(const std::string& name, Ref<Engine::Sprite> sprite,
                                                          float scale) const {
    const auto picture = SceneObject::Create(name);
    picture->SetPose(PlaceOnMap(), Quat::FromEuler(90, 0, 0));
    picture->SetLocalScale(Vec3::One * scale);
    picture->SetLayer(MMLayer);
    picture->SetParent(parent);
    return picture->AddComponent<SpriteRenderer>([&](SpriteRenderer& renderer) {
        renderer.Sprite = sprite;
        renderer.Tint = Color;
    });
}

void MarkForMiniMap::MakeIconClickable(float reach) {
    constexpr float Depth = 0.01f;
    // Overrides of DrawIcon call this even when the icon already exists, so an icon with a button
    // is left as it is.
    if (drawedIcon->GetComponent<MarkButton>()) return;
    // A sprite 128 pixels wide at 100 pixels per unit is 1.28 units, which a reach of 2 makes 2.56
    // before the icon's own scale applies.
    const Vec2 size = IconImage ? IconImage->Size() / IconImage->PixelsPerUnit : Vec2::One;
    drawedIcon->AddComponent<BoxCollider>([&](BoxCollider& box) { box.SetSize(Vec3(size * reach, Depth)); });
    drawedIcon->AddComponent<MarkButton>()->Init(this);
}

Vec3 MarkForMiniMap::PlaceOnMap() const {
    return Object().Position().WithY(iconY);
}

void MarkForMiniMap::ShowIcon() {
    SetDrawing(true);
}

void MarkForMiniMap::HideIcon() {
    SetDrawing(false);
}

void MarkForMiniMap::SetDrawing(bool value) {
    drawing = value;
    for (const auto& picture : {drawedIconSprite, drawedArrowSprite}) {
        if (picture) picture->Tint = Color.WithAlpha(value ? 1 : 0);
    }
}

void MarkForMiniMap::RotateIcon(const Vec3& eulerRotation) {
    // The map may rotate a mark whose object is still inactive and has not drawn anything yet.
    if (!drawedIcon) Init();
    drawedIcon->SetLocalEuler({0, 180, eulerRotation.y});
}

void MarkForMiniMap::DrawArrow(const Vec3& position, bool draw) {
    // A hidden mark keeps its pictures as they are, and gets no arrow until it is shown.
    if (!drawing) return;
    if (!drawedArrow) {
        drawedArrowSprite = CreatePicture("ArrowIcon", ArrowImage, ArrowScale);
        drawedArrow = drawedArrowSprite->Object();
    }
    if (draw) {
        drawedArrow->SetPosition(position.WithY(iconY));
        if (RotateArrow) drawedArrow->SetEuler({90, (PlaceOnMap() - position).Yaw(), 0});
    }
    drawedArrow->SetActive(draw);
    drawedIcon->SetActive(!draw);
}

Routine MarkForMiniMap::CheckVisibility() {
    while (true) {
        // Waiting at the top of the loop means that the continue below still gives up the frame
        // when there is no target.
        co_await EndOfFrame();
        target = miniMap ? miniMap->Target : nullptr;
        if (!target) continue;
        const Vec3 way = (Object().Position() - target->Position()).Flat();
        const bool outOfRange = way.Length() > visibleRange && !miniMap->IsFullScreen;
        // With a range of 107, an object 300 metres east of the target gets its arrow 107 metres
        // east of it.
        DrawArrow(target->Position() + way.Normalized() * visibleRange,
                  outOfRange && (FullMapArrow || way.Length() < NotFullMapVisibleRange));
    }
}

void MarkForMiniMap::WhenAwake() {
    Init();
}

void MarkForMiniMap::EachFrame() {
    if (!drawedIcon) return;
    if (drawing) drawedIcon->SetPosition(PlaceOnMap());
    // On a full map of size 550 the growth is 550 / 8 = 68.75, so an icon of scale 20 is drawn at
    // 88.75 and stays readable.
    const float growth =
        miniMap && miniMap->IsFullScreen ? miniMap->MiniMapCamera->OrthographicSize / ScaleCounterReduction : 0;
    drawedIcon->SetLocalScale(Vec3::One * (IconScale + growth));
}

void MarkForMiniMap::WhenDestroyed() {
    // Both pictures hang under the map's WorldSpace, so they would outlive the mark if they were
    // not destroyed here.
    Destroy(drawedIcon);
    Destroy(drawedArrow);
}

}  // namespace Game::MiniMap
