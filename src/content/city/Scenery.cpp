/*
 * Assembles the fixed city under one root: blocks with their pavements and street furniture, then
 * roads, the city's edge and the ramps. Each block, and each junction with the roads that start
 * there, gets its own `SceneryPatch`, which is filled and then finished. Kerbs and road halves are
 * built in a local frame through `SceneryPatch::At`, so one piece of code serves every direction.
 * `AddCityNavigation` works on the root that `BuildScenery` returns, and takes its obstacles from
 * the colliders beneath it.
 */
#include "content/city/Scenery.h"

#include "content/city/CityEdge.h"
#include "content/city/Districts.h"
#include "content/city/Furniture.h"
#include "content/city/Places.h"
#include "content/city/Ramps.h"
#include "content/kit/Palette.h"
#include "content/world/WorldLayers.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Navigation.h"

namespace Content {

using namespace Engine;
using namespace CityPlan;

namespace {

// Just above the asphalt at 0, so that the two surfaces do not flicker through each other.
constexpr float PaintHeight = 0.02f;
constexpr float KerbWidth = 0.3f;
constexpr float SlabDepth = 2;  ///< Ground colliders are this thick, so that nothing fast falls through.

/// One level band of ground all round `outer`.
void PaveBorder(SceneryPatch& patch, const Rect& outer, float width, Color color) {
    // The first two strips run the full width and own the corners; the other two span only the
    // inner height, so no paving overlaps.
    const Rect inner = Inset(outer, width);
    patch.Pave({outer.x, outer.y, outer.Width, width}, KerbHeight, color);
    patch.Pave({outer.x, inner.Max().y, outer.Width, width}, KerbHeight, color);
    patch.Pave({outer.x, inner.y, width, inner.Height}, KerbHeight, color);
    patch.Pave({inner.Max().x, inner.y, width, inner.Height}, KerbHeight, color);
}

/// Calls `build(length)` for each kerb of a block, placed at its middle and facing the road.
template <class Build>
void EachKerb(SceneryPatch& patch, const Block& block, Build build) {
    // `out` is a unit vector along one axis, so scaling it by half the size reaches the middle of
    // that edge. For an outline 100 m wide and 60 m deep, the north kerb lies 30 m from the centre
    // and is 100 m long; the east kerb lies 50 m out and is 60 m long.
    const Vec3 size{block.Outline.Width, 0, block.Outline.Height};
    for (const Side side : {Side::North, Side::East, Side::South, Side::West}) {
        const Vec3 out = Outward(side);
        patch.At({OnLand(block.Outline.Center()) + Vec3::Scale(out, size) / 2, Quat::LookRotation(out)},
                 [&] { build(out.x == 0 ? size.x : size.z); });
    }
}

/// Lamps and trees stand at the kerb, clear of the lanes in which people walk.
void FurnishKerb(SceneryPatch& patch, const Block& block, float length) {
    constexpr float Slab = 4;
    patch.Ground.Paint(Palette::Kerb).Panel({0, -KerbHeight / 2, 0}, {length, KerbHeight}, Vec3::Forward);
    patch.Detail.Paint(Palette::Pavement.Shaded(0.92f));
    // Joints between the paving slabs, 4 m apart, from the kerbstone to the pavement's inner edge.
    // They stop short of the corners, where the pavements of two sides meet.
    for (float x = PavementWidth - length / 2; x < length / 2 - PavementWidth; x += Slab) {
        patch.Detail.Panel({x, 0.01f, -(PavementWidth + KerbWidth) / 2}, {0.06f, PavementWidth - KerbWidth}, Vec3::Up);
    }
    if (block.Kind == District::Airfield) return;

    // One stretch for each cell along the kerb. A block of one cell is `Pitch - RoadWidth` long,
    // which gives a single middle at 0; one of two cells gives middles at minus and plus half a
    // `Pitch`. `AddStreetProps` repeats this loop and puts bins at -6 and hydrants at 6, so lamps
    // and trees must keep clear of those.
    for (float middle = (Pitch - RoadWidth - length) / 2; middle < length / 2; middle += Pitch) {
        // Set back 0.45 m from the edge, with the arm reaching out over the road.
        Furniture::Lamp(patch, {{middle - 14, 0, -0.45f}});
        if (block.Kind == District::Yard) continue;
        for (const float x : {-24.0f, 14.0f, 24.0f}) {
            if (patch.Dice.Value() < 0.6f)
                Furniture::Tree(patch, {middle + x, 0, -0.55f}, patch.Dice.Range(5.5f, 7.0f));
        }
    }
}

void BuildBlock(Ref<SceneObject> parent, const Block& block) {
    const Rect& outline = block.Outline;
    SceneryPatch patch(parent, "Block", OnLand(outline.Center()));
    // The slab's base is lowered by its own depth, which puts its top level with the land.
    patch.Solid(Layer::Terrain, OnLand(outline.Center()) + Vec3::Down * SlabDepth,
                {outline.Width, SlabDepth, outline.Height}, block.Kind == District::Park ? Surface::Earth : nullptr);
    PaveBorder(patch, outline, KerbWidth, Palette::Kerb);
    PaveBorder(patch, Inset(outline, KerbWidth), PavementWidth - KerbWidth, Palette::Pavement);
    patch.Pave(block.Inner(), KerbHeight, Districts::GroundColor(block.Kind));
    // Kerbs come before the district's filling, and both share the patch's dice, so a change to
    // the trees also shifts any draws made in `Fill`.
    EachKerb(patch, block, [&](float length) { FurnishKerb(patch, block, length); });
    Districts::Fill(patch, block);
    patch.Finish();
}

void Paint(SceneryPatch& patch, Vec2 centre, Vec2 size, Color color = Palette::RoadPaint) {
    patch.Pave(Rect::FromCorners(centre - size / 2, centre + size / 2), PaintHeight, color);
}

/// The half of a road that leads up to a junction, seen from the road's middle.
void MarkApproach(SceneryPatch& patch, const Junction& junction) {
    // Distances run from the road's middle at 0 to the junction's edge at `end`. With lights, the
    // lines stop 5.5 m earlier to make room for the stop line and the crossing.
    const float end = (Pitch - RoadWidth) / 2;
    const float markedTo = junction.HasLights ? end - 5.5f : end;
    // Dashes are 3 m long with gaps of 3 m. The first covers 1.5 to 4.5, so the gap across the
    // road's middle, where the two halves meet, is also 3 m. A dash that would not fit whole is
    // left out.
    for (float z = 3; z + 1.5f < markedTo; z += 6) Paint(patch, {0, z}, {0.2f, 3}, Palette::Yellow);
    for (const float x : {-4.0f, 4.0f}) Paint(patch, {x, markedTo / 2}, {0.12f, markedTo}, Palette::Silver);
    if (!junction.HasLights) return;
    // Only across the right half, the side that drives towards the junction.
    Paint(patch, {RoadWidth / 4, markedTo}, {RoadWidth / 2 - 0.4f, 0.5f});
    // Nine bars from -4.8 to 4.8, reaching from 3.7 to 0.7 m before the junction and so clear of
    // the stop line.
    for (float x = -4.8f; x < 5; x += 1.2f) Paint(patch, {x, end - 2.2f}, {0.6f, 3});
}

/// One patch for each junction, with the roads that start there.
void BuildRoads(Ref<SceneObject> parent) {
    const std::vector<Junction>& junctions = Junctions();
    for (int index = 0; index < static_cast<int>(junctions.size()); ++index) {
        const Junction& from = junctions[index];
        SceneryPatch patch(parent, "Road", from.Position);
        // A negative inset grows the empty rectangle into a square of `RoadWidth` centred on the
        // junction.
        patch.Pave(Inset({from.Position.x, from.Position.z, 0, 0}, -RoadWidth / 2), 0, Palette::Asphalt);
        for (const Road& road : Roads()) {
            // A road belongs to the junction it starts from, so it is built once, though it
            // touches two.
            if (road.From != index) continue;
            const Junction& to = junctions[road.To];
            const Vec3 middle = (from.Position + to.Position) / 2;
            // Each half is built facing its own end, so that `MarkApproach` sees both junctions in
            // the same way. The halves meet in the middle and stop at the junction squares.
            for (const Junction* end : {&from, &to}) {
                patch.At({middle, Quat::LookRotation(end->Position - middle)}, [&] {
                    patch.Pave({-RoadWidth / 2, 0, RoadWidth, (Pitch - RoadWidth) / 2}, 0, Palette::Asphalt);
                    MarkApproach(patch, *end);
                });
            }
        }
        // The slab runs on under the blocks, so wheels meet no gaps.
        patch.Solid(Layer::Terrain, from.Position + Vec3::Down * SlabDepth, {Pitch, SlabDepth, Pitch})->SetTag("Road");
        patch.Finish();
    }
}

}  // namespace

Ref<SceneObject> BuildScenery() {
    const auto city = SceneObject::Create("City");
    for (const Block& block : Blocks()) {
        // Edge blocks are skipped, because `BuildBlock` lays a kerb on all four sides and
        // `Districts::Fill` expects roads all round.
        if (!block.IsEdge()) BuildBlock(city, block);
    }
    BuildRoads(city);
    BuildCityEdge(city);
    AddRamps(city);
    return city;
}

Ref<NavSurface> AddCityNavigation(Ref<SceneObject> scenery) {
    return scenery->AddComponent<NavSurface>([&](NavSurface& surface) {
        NavPlan& plan = surface.Plan;
        plan.AddFloor({Size / 2, SeaLevel, QuayZ / 2}, Size, QuayZ, Navigation::DefineArea("Water"));
        // Water covers z from 0 to `QuayZ` and road the rest up to `Size`, so the two floors meet
        // at the quay. The blocks then add their land above the road's floor.
        plan.AddFloor({Size / 2, 0, (Size + QuayZ) / 2}, Size, Size - QuayZ, Navigation::DefineArea("Road"));
        for (const Block& block : Blocks())
            plan.AddFloor(OnLand(block.Outline.Center()), block.Outline.Width, block.Outline.Height);
        // Ground slabs and ramps are on `Layer::Terrain`, and so do not count as obstacles.
        plan.AddBlockersUnder(*scenery, LayerMask::Of({Layer::Building, Layer::Furniture}));
    });
}

}  // namespace Content
