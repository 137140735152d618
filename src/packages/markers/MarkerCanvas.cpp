/*
 * Lays out the map's picture in AfterFrame, then places the icons over it in Build. Unless the
 * full map is on, the picture is slid so that the player comes to its anchor. Build takes every
 * point through the container's own transform, so the icons follow whatever scale and offset the
 * picture has.
 */
#include "packages/markers/MarkerCanvas.h"

#include "packages/markers/EdgeReach.h"
#include "packages/markers/Marker.h"
#include "packages/markers/MarkerSystem.h"

namespace Markers {

using namespace Engine;

Ref<MarkerCanvas> MarkerCanvas::Instance() {
    static Ref<MarkerCanvas> instance;
    if (!instance) instance = FindInScenes<MarkerCanvas>(Inactive::Include);
    return instance;
}

void MarkerCanvas::AfterFrame() {
    const Ref<MarkerSystem> system = MarkerSystem::Instance();
    if (!system || !MapContainer) return;
    MapContainer->SetSize(system->Profile.TextureSize);
    MapContainer->Object().SetLocalScale({system->Scale, system->Scale, 1});
    if (system->Player && !system->FullMap) {
        // Scaling the container does not scale its own offset, so the scale is applied here too: a
        // player 102.4 units right of centre at scale 0.7 moves the picture by -71.68.
        MapContainer->SetAnchoredPosition(-system->Profile.ToMap(system->Player->Position()) * system->Scale);
    }
}

void MarkerCanvas::Build(Gui::Shape& shape) const {
    const Ref<MarkerSystem> system = MarkerSystem::Instance();
    if (!system || !system->Player || !MapContainer) return;
    const Vec3 playerPosition = system->Player->Position();
    const auto onMap = [&](Vec3 position) {
        return Object().PointToLocal(MapContainer->Object().PointToWorld(Vec3(system->Profile.ToMap(position)))).XY();
    };

    const Rect view = Box()->LocalRect();
    for (const Ref<Marker>& marker : Marker::All()) {
        const MarkerSettings* settings = marker->Settings.Get();
        if (!settings || !settings->ShowOnMap) continue;
        const Vec3 position = marker->Object().Position();
        const Vec2 size = Vec2::One * settings->MapIconSize;
        Vec2 offset = onMap(position) - view.Center();
        if (settings->StayOnMapEdge) {
            // The divisor is at least 1, so a marker inside the edge is not pushed outwards, while
            // a reach of 2 halves the offset. Half the icon's size is taken off the view so that a
            // pinned icon fits inside.
            offset /= std::max(1.0f, EdgeReach(offset, (view.Size() - size) / 2, Round && !system->FullMap));
        } else if ((position - playerPosition).XZ().Length() > system->Radius) {
            continue;
        }
        shape.push_back(
            Gui::Quad::OfSprite(Gui::RectAround(view.Center() + offset, size), settings->Icon, settings->Tint * Tint));
    }

    if (!PlayerIcon) return;
    const Vec2 centre = onMap(playerPosition);
    shape.push_back(Gui::Quad::OfSprite(Gui::RectAround(centre, Vec2::One * PlayerIconSize), PlayerIcon, Tint));
    shape.back().Turn(centre, -system->Player->Forward().Yaw());
}

}  // namespace Markers
