#include "content/city/CityEdge.h"

#include "content/city/Districts.h"
#include "content/city/Furniture.h"
#include "content/city/Places.h"
#include "content/kit/Palette.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"

namespace Content {

using namespace Engine;
using namespace CityPlan;

namespace {

constexpr float Stretch = 100;  ///< Metres of edge in one patch.
constexpr float Horizon = 600;  ///< How far land and sea reach beyond the walls.
constexpr float Ceiling = 400;

void Slipway(SceneryPatch& patch, Ref<SceneObject> parent, const Pose& top) {
    // Short and steep: the hero can neither stand nor swim at the depths in between.
    constexpr float Slope = 26;
    const Vec3 size{8, 1, 12};
    const Quat tilt = top.Rotation * Quat::FromEuler(Slope, 0, 0);
    const Vec3 centre = top.Position + tilt * Vec3(0, -size.y / 2, size.z / 2);
    patch.Shell.Paint(Palette::Concrete).Push(centre, tilt.Euler()).Box({}, size).Pop();
    AddSolidBox(parent, "Slipway", Layer::Terrain, centre, size, tilt);
}

void Pier(SceneryPatch& patch, const Pose& end) {
    const float length = QuayZ - end.Position.z + 2;
    patch.At(end, [&] {
        patch.SolidBlock(Layer::Terrain, Palette::Wood, {0, -0.4f, 2 - length / 2}, {7, 0.4f, length}, Surface::Wood);
        patch.Shell.Paint(Palette::Bark);
        for (float z = 1.5f; z > 2 - length; z -= 6) {
            for (const float x : {-3.5f, 3.5f}) patch.Shell.Block({x, -3, z}, {0.4f, 3.9f, 0.4f});
        }
    });
}

void Promenade(SceneryPatch& patch, Ref<SceneObject> parent, const Rect& area) {
    patch.Shell.Paint(Palette::Concrete)
        .Panel({area.Center().x, -1.5f + KerbHeight, QuayZ}, {area.Width, 3}, Vec3::Back);
    patch.Pave({area.x, QuayZ, area.Width, 7}, KerbHeight + 0.02f, Palette::Wood);
    for (float x = area.x + 10; x < area.Max().x; x += 20) {
        Furniture::Palm(patch, OnLand({x, area.Max().y - 9}));
        Furniture::Bench(patch, {OnLand({x + 3, QuayZ + 8.5f}), Quat::FromYaw(180)});
        const Vec3 parasol = OnLand({x + patch.Dice.Range(-6.0f, 6.0f), QuayZ + patch.Dice.Range(12.0f, 20.0f)});
        patch.Detail.Paint(Palette::White).Block(parasol, {0.07f, 2.4f, 0.07f});
        patch.Detail.Paint(patch.Dice.Value() < 0.5f ? Palette::Red : Palette::Teal)
            .Cone(parasol + Vec3::Up * 2.2f, parasol + Vec3::Up * 2.8f, 1.6f);
    }
    const auto isHere = [&](const Pose& pose) { return pose.Position.x >= area.x && pose.Position.x < area.Max().x; };
    for (const Pose& top : Places::Slipways()) {
        if (isHere(top)) Slipway(patch, parent, top);
    }
    for (const Pose& end : Places::PierEnds()) {
        if (isHere(end)) Pier(patch, end);
    }
}

void Woods(SceneryPatch& patch, const Rect& area) {
    constexpr int Trees = 14;
    const Rect wood = Inset(area, 9);
    for (int tree = 0; tree < Trees && wood.Width > 0 && wood.Height > 0; ++tree) {
        const Vec3 base = OnLand({patch.Dice.Range(wood.x, wood.Max().x), patch.Dice.Range(wood.y, wood.Max().y)});
        (tree % 3 ? Furniture::Pine : Furniture::Tree)(patch, base, patch.Dice.Range(8.0f, 14.0f));
    }
}

/// A strip is cut into stretches, so that only those in view are drawn.
void Strip(Ref<SceneObject> parent, const Block& block) {
    const Rect& whole = block.Outline;
    for (float x = whole.x; x < whole.Max().x; x += Stretch) {
        for (float z = whole.y; z < whole.Max().y; z += Stretch) {
            const Rect area{x, z, std::min(Stretch, whole.Max().x - x), std::min(Stretch, whole.Max().y - z)};
            SceneryPatch patch(parent, "Edge", OnLand(area.Center()));
            patch.Pave(area, KerbHeight, Districts::GroundColor(block.Kind));
            patch.Solid(Layer::Terrain, OnLand(area.Center()).WithY(SeaBed),
                        {area.Width, KerbHeight - SeaBed, area.Height});
            if (block.Kind == District::Promenade) {
                Promenade(patch, parent, area);
            } else {
                Woods(patch, area);
            }
            patch.Finish();
        }
    }
}

/// The pavement on the outer side of the ring road.
void OuterPavement(Ref<SceneObject> parent) {
    const Rect ring = Inset(Rect::FromCorners({RoadX(0), RoadZ(0)}, {RoadX(Columns), RoadZ(Rows)}), -RoadWidth / 2);
    SceneryPatch patch(parent, "Outer pavement", {});
    const float top = KerbHeight + 0.02f;
    patch.Ground.Paint(Palette::Pavement);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 middle = OnLand(ring.Center()).Flat();
        patch.Ground.Block(middle + Vec3::Forward * (side * (ring.Height + PavementWidth) / 2),
                           {ring.Width + 2 * PavementWidth, top, PavementWidth});
        patch.Ground.Block(middle + Vec3::Right * (side * (ring.Width + PavementWidth) / 2),
                           {PavementWidth, top, ring.Height});
    }
    patch.Finish();
}

void Sea(Ref<SceneObject> parent) {
    SceneryPatch patch(parent, "Sea", {});
    const Rect water = Rect::FromCorners({-Horizon, -Horizon}, {Size + Horizon, QuayZ});
    patch.Pave(water, SeaLevel, Palette::Water);
    patch.Pave({water.x, QuayZ - 2.5f, water.Width, 2.5f}, SeaLevel + 0.03f,
               Color::Lerp(Palette::Water, Palette::White, 0.35f));
    patch.Ground.Paint(Color::Lerp(Palette::Water, Palette::White, 0.22f));
    for (int ripple = 0; ripple < 500; ++ripple) {
        patch.Ground.Panel(
            {patch.Dice.Range(-100.0f, Size + 100), SeaLevel + 0.05f, patch.Dice.Range(-120.0f, QuayZ - 5)},
            {patch.Dice.Range(3.0f, 9.0f), 0.35f}, Vec3::Up);
    }
    for (float x = 0; x < Size; x += Stretch) {
        patch.Solid(Layer::Terrain, {x + Stretch / 2, SeaBed - 2, QuayZ / 2}, {Stretch, 2, QuayZ});
    }
    patch.Finish();

    // The height of the trigger's object is the water's surface.
    const float depth = SeaLevel - SeaBed;
    AddTriggerBox(parent, "Water", Layer::Water, {Size / 2, SeaLevel, QuayZ / 2}, {Size, depth, QuayZ})
        ->SetCenter({0, -depth / 2, 0});
}

void Countryside(Ref<SceneObject> parent) {
    SceneryPatch patch(parent, "Countryside", {});
    const Color meadow = Palette::Grass.Shaded(0.92f);
    patch.Pave(Rect::FromCorners({-Horizon, Size}, {Size + Horizon, Size + Horizon}), KerbHeight, meadow);
    patch.Pave(Rect::FromCorners({-Horizon, QuayZ}, {0, Size}), KerbHeight, meadow);
    patch.Pave(Rect::FromCorners({Size, QuayZ}, {Size + Horizon, Size}), KerbHeight, meadow);
    for (float along = 200; along < Size + 200; along += 110) {
        // In the west the hills stand back, behind the side lots.
        for (const Vec2 foot : {Vec2(along - 150, Size + 130), Vec2(Size + 130, along + 30), Vec2(-330, along + 30)}) {
            const float radius = patch.Dice.Range(95.0f, 125.0f);
            const float height = patch.Dice.Range(25.0f, 60.0f);
            patch.Ground.Paint(Palette::Leaves.Shaded(patch.Dice.Range(0.9f, 1.15f)))
                .Lathe(OnLand(foot), {{radius, 0}, {radius * 0.45f, height * 0.75f}, {0, height}}, 7);
        }
    }
    patch.Finish();
}

void Walls(Ref<SceneObject> parent) {
    constexpr float Thickness = 20;
    // The walls rise into the lid and reach down below the sea bed. A fast body that sinks far into a wall is pushed
    // out the shallowest way; were the wall's top level with the lid, or its foot with the sea bed, that way would lead
    // into the lid or the bed, which push it back: nothing would hold it, and it would slide out of the city.
    const float bottom = SeaBed - Thickness;
    const float height = Ceiling + Thickness - bottom;
    const Vec3 middle{Size / 2, bottom + height / 2, Size / 2};
    const float span = Size + 2 * Thickness;
    for (const Side side : {Side::North, Side::East, Side::South, Side::West}) {
        AddSolidBox(parent, "Wall", Layer::Building, middle + Outward(side) * ((Size + Thickness) / 2),
                    {span, height, Thickness}, Quat::LookRotation(Outward(side)));
    }
    // The lid holds bodies in, but rays and casts go through it, so that one cast down from high above the city finds
    // the ground and not the lid.
    AddSolidBox(parent, "Ceiling", Layer::Zone, middle.WithY(Ceiling + Thickness / 2), {span, Thickness, span});
}

}  // namespace

void BuildCityEdge(Ref<SceneObject> parent) {
    for (const Block& block : Blocks()) {
        if (block.IsEdge()) Strip(parent, block);
    }
    OuterPavement(parent);
    Sea(parent);
    Countryside(parent);
    Walls(parent);
}

}  // namespace Content
