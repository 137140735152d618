/*
 * Builds street and garden props from simple solids in the caller's patch. Trees go into `Shell`
 * and stay visible from afar, while bushes, lamps and benches go into `Detail`, which shows only
 * nearby; their colliders do not depend on distance. Random sizes, tints and turns come from
 * `patch.Dice`, so adding or removing one draw changes whatever the same patch draws afterwards.
 */
#include "content/city/Furniture.h"

#include "content/kit/Palette.h"
#include "content/world/WorldLayers.h"

namespace Content::Furniture {

using namespace Engine;

namespace {

constexpr float LowWallHeight = 1;

// The collider is 1.6 radii wide, about 0.38 m for a radius of 0.24, and so lies within the 0.48 m
// across the foot. It ends with the trunk: crowns are not solid.
void Trunk(SceneryPatch& patch, Vec3 base, float height, float radius) {
    patch.Shell.Paint(Palette::Bark).Cone(base, base + Vec3::Up * height, radius, radius * 0.7f, 4);
    patch.Solid(Layer::Furniture, base, {radius * 1.6f, height, radius * 1.6f}, Surface::Wood);
}

Color Foliage(SceneryPatch& patch) {
    return Color::Lerp(Palette::Leaves, Palette::Lime, patch.Dice.Range(0.0f, 0.55f))
        .Shaded(patch.Dice.Range(0.9f, 1.05f));
}

}  // namespace

// The crown starts at 0.45 of the height, below the trunk's top at 0.5, so no gap shows between
// them. Its profile is 0.55 tall and ends exactly at `height`: a 6 m tree has a 3 m trunk and a
// crown from 2.7 to 6 m.
void Tree(SceneryPatch& patch, Vec3 base, float height) {
    constexpr float BlossomChance = 0.1f;
    Trunk(patch, base, height * 0.5f, 0.24f);
    const float radius = height * 0.3f;
    patch.Shell
        .Paint(patch.Dice.Value() < BlossomChance ? Color::Lerp(Palette::Pink, Palette::White, 0.4f) : Foliage(patch))
        .Push(base + Vec3::Up * (height * 0.45f), {0, patch.Dice.Range(0.0f, 60.0f), 0})
        .Lathe({}, {{0, 0}, {radius, height * 0.14f}, {radius * 0.8f, height * 0.4f}, {0, height * 0.55f}}, 6)
        .Pop();
}

// The lower cone starts beneath the trunk's top, and the upper one, at 0.52, inside the lower,
// which reaches 0.75.
void Pine(SceneryPatch& patch, Vec3 base, float height) {
    Trunk(patch, base, height * 0.3f, 0.26f);
    patch.Shell.Paint(Palette::Leaves.Shaded(patch.Dice.Range(0.7f, 0.9f)))
        .Cone(base + Vec3::Up * (height * 0.25f), base + Vec3::Up * (height * 0.75f), height * 0.25f, 0, 6)
        .Cone(base + Vec3::Up * (height * 0.52f), base + Vec3::Up * height, height * 0.18f, 0, 6);
}

void Palm(SceneryPatch& patch, Vec3 base) {
    constexpr int Fronds = 7;
    const float height = patch.Dice.Range(6.0f, 8.0f);
    Trunk(patch, base, height, 0.24f);
    patch.Shell.Paint(Foliage(patch));
    for (int frond = 0; frond < Fronds; ++frond) {
        const Vec3 left{-0.6f, 0.5f, 1.5f}, right{0.6f, 0.5f, 1.5f}, tip{0, -0.7f, 3.3f};
        // Adding `base.x` turns the whole crown by an angle that depends on where the palm stands,
        // without another draw from the dice.
        patch.Shell.Push(base + Vec3::Up * height, {0, 360.0f * static_cast<float>(frond) / Fronds + base.x, 0});
        // Each triangle is given in both windings, so that the flat fronds show from above and
        // from below.
        patch.Shell.Face({{}, left, right})
            .Face({{}, right, left})
            .Face({left, tip, right})
            .Face({left, right, tip})
            .Pop();
    }
}

// Without a collider, a bush stops nobody.
void Bush(SceneryPatch& patch, Vec3 base) {
    const float radius = patch.Dice.Range(0.6f, 1.0f);
    patch.Detail.Paint(Foliage(patch))
        .Lathe(base, {{radius * 0.8f, 0}, {radius, radius * 0.6f}, {0, radius * 1.3f}}, 5);
}

void Lamp(SceneryPatch& patch, const Pose& pose) {
    constexpr float Height = 6;
    patch.At(pose, [&] {
        patch.Detail.Paint(Palette::Slate)
            .Block({}, {0.15f, Height, 0.15f})
            .Beam({0, Height, 0}, {0, Height + 0.3f, 1.5f}, {0.1f, 0.1f});
        patch.Detail.Paint(Palette::Lamp).Box({0, Height + 0.25f, 1.7f}, {0.34f, 0.14f, 0.8f});
        // Only the post is solid; the arm overhead is not.
        patch.Solid(Layer::Furniture, {}, {0.2f, Height, 0.2f}, Surface::Metal);
    });
}

void Bench(SceneryPatch& patch, const Pose& pose) {
    patch.At(pose, [&] {
        patch.Detail.Paint(Palette::Wood)
            .Block({0, 0.4f, 0}, {1.8f, 0.07f, 0.5f})
            .Block({0, 0.55f, -0.25f}, {1.8f, 0.35f, 0.06f});
        patch.Detail.Paint(Palette::Charcoal).BothSides([&](int) {
            patch.Detail.Block({0.75f, 0, -0.05f}, {0.08f, 0.6f, 0.45f});
        });
        patch.Solid(Layer::Furniture, {}, {1.8f, 0.5f, 0.5f}, Surface::Wood);
    });
}

void LowWall(SceneryPatch& patch, const Pose& pose, float length, Color color) {
    patch.At(pose, [&] {
        patch.SolidBlock(Layer::Furniture, color, {}, {length, LowWallHeight, 0.4f});
        patch.Detail.Paint(Palette::Kerb).Block({0, LowWallHeight - 0.06f, 0}, {length + 0.1f, 0.1f, 0.5f});
    });
}

}  // namespace Content::Furniture
