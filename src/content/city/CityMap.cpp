/*
 * Paints the city plan from above into a bitmap, one pixel to the metre, and hands it out as one
 * shared texture. Layers go down in order, each over the last: road colour everywhere, the sea,
 * the blocks, then piers, runway and park paths. Whatever no later layer covers stays road.
 */
#include "content/city/CityMap.h"

#include "content/city/Districts.h"
#include "content/city/Places.h"
#include "content/kit/Palette.h"

namespace Content {

using namespace Engine;
using namespace CityPlan;

namespace {

constexpr int Pixels = 1000;
constexpr Color RoadColor = Color::Hex(0xF3F1EA);
constexpr Color BuiltUp = Color::Hex(0x8791A3);

// Both edges of an area round the same way and the far one is left out, so areas that share an
// edge meet with no gap or overlap.
void Fill(Bitmap& map, const Rect& area, Color color) {
    const auto pixel = [](float metres) { return Math::RoundToInt(metres * Pixels / Size); };
    for (int y = pixel(area.y); y < pixel(area.Max().y); ++y) {
        for (int x = pixel(area.x); x < pixel(area.Max().x); ++x) map.Set(x, y, color);
    }
}

void DrawBlock(Bitmap& map, const Block& block) {
    const Color ground = Districts::GroundColor(block.Kind).Shaded(0.9f);
    if (block.IsEdge()) return Fill(map, block.Outline, ground);
    Fill(map, block.Outline, BuiltUp.Shaded(1.25f));
    Fill(map, block.Inner(), ground);
    if (block.Kind == District::Downtown) Fill(map, block.Inner(), BuiltUp.Shaded(0.78f));
    if (block.Kind == District::Streets) {
        Fill(map, block.Inner(), BuiltUp);
        // The houses form a ring 17 m deep, so the 58 m inner square of a single cell keeps a 24 m
        // yard.
        Fill(map, Inset(block.Inner(), 17), BuiltUp.Shaded(1.15f));
    }
}

Bitmap DrawMap() {
    Bitmap map(Pixels, Pixels, RoadColor);
    Fill(map, {0, 0, Size, QuayZ}, Palette::Water);
    for (const Block& block : Blocks()) DrawBlock(map, block);
    for (const Pose& end : Places::PierEnds()) {
        Fill(map, Rect::FromCorners({end.Position.x - 4, end.Position.z}, {end.Position.x + 4, QuayZ}), Palette::Wood);
    }
    const Vec3 runway = Places::RunwayStart().Position;
    // The 290 by 30 m and the 9 m before the start repeat the figures in Districts' Airfield;
    // change both together.
    Fill(map, {runway.x - 9, runway.z - 15, 290, 30}, Palette::Slate);
    const Vec3 park = Places::ParkCentre();
    Fill(map, {park.x - 69, park.z - 2.5f, 138, 5}, Palette::Sand);
    Fill(map, {park.x - 2.5f, park.z - 69, 5, 138}, Palette::Sand);
    return map;
}

}  // namespace

Ref<Texture> CityMapPicture() {
    static const Ref<Texture> picture = [] {
        const auto texture = Texture::CreateLazily("City map", Pixels, Pixels, DrawMap);
        texture->Mipmaps = true;
        return texture;
    }();
    return picture;
}

}  // namespace Content
