/*
 * Builds the meshes of the melee weapons, upright along y with the hand near the origin and the
 * striking side towards +z. Each weapon is put together from painted pieces, some through Handle
 * and Blade, and returns a point on the y axis at or near its top.
 */
#include "content/combat/WeaponShapes.h"
#include "content/kit/Palette.h"

namespace Content::WeaponShapes {

using namespace Engine;
using namespace Palette;

namespace {

void Handle(MeshBuilder& m, Color color, float top = 0.07f, float radius = 0.02f) {
    m.Paint(color).Cylinder({0, -0.07f, 0}, {0, top, 0}, radius, 6);
}

/// With its edge forward.
void Blade(MeshBuilder& m, float foot, float tip, float breadth) {
    const float half = breadth / 2;
    // Takes the paint already set. The back edge runs up to the tip and the front one stops 1.6
    // breadths lower, which makes the slanted point: with a tip at 0.21 and a breadth of 0.03 it
    // stops at 0.162. A blade shorter than that slant would fold its outline over.
    m.Extrusion({{-half, foot}, {half, foot}, {half, tip - breadth * 1.6f}, {-half, tip}}, 0.008f);
}

}  // namespace

Vec3 Baton(MeshBuilder& m) {
    Handle(m, Ink, 0.08f, 0.024f);
    m.Paint(Slate).Cylinder({0, 0.08f, 0}, {0, 0.58f, 0}, 0.021f).Cylinder({0, 0.12f, 0}, {0, 0.12f, 0.13f}, 0.018f);
    m.Paint(Silver).Cylinder({0, 0.56f, 0}, {0, 0.6f, 0}, 0.024f);
    return {0, 0.6f, 0};
}

Vec3 Bat(MeshBuilder& m) {
    Handle(m, White, 0.12f);
    m.Paint(Wood).Cylinder({0, -0.09f, 0}, {0, -0.07f, 0}, 0.032f);
    // Pairs of radius and height, still in Wood. The profile starts just inside the handle's top,
    // and the last pair brings the radius to 0 to close the end.
    m.Lathe({}, {{0.018f, 0.12f}, {0.024f, 0.3f}, {0.044f, 0.55f}, {0.046f, 0.76f}, {0.028f, 0.8f}, {0, 0.8f}});
    m.Paint(Red).Cylinder({0, 0.58f, 0}, {0, 0.62f, 0}, 0.047f);
    return {0, 0.8f, 0};
}

Vec3 PocketKnife(MeshBuilder& m) {
    m.Paint(Orange).BevelledBox({}, {0.026f, 0.13f, 0.036f}, 0.008f);
    Blade(m.Paint(Silver), 0.06f, 0.21f, 0.03f);
    return {0, 0.21f, 0};
}

Vec3 Crowbar(MeshBuilder& m) {
    const Vec2 bar{0.028f, 0.028f};
    // The beams overlap by a centimetre at the bend, so that no gap opens there.
    m.Paint(Red).Beam({0, -0.1f, 0}, {0, 0.58f, 0}, bar).Beam({0, 0.57f, 0}, {0, 0.66f, 0.05f}, bar);
    m.Beam({0, 0.66f, 0.04f}, {0, 0.65f, 0.12f}, bar);
    m.Paint(Silver).Beam({0, 0.655f, 0.115f}, {0, 0.58f, 0.16f}, {0.036f, 0.014f});
    m.Beam({0, -0.1f, 0}, {0, -0.17f, -0.025f}, {0.036f, 0.014f});
    return {0, 0.66f, 0};
}

Vec3 GolfClub(MeshBuilder& m) {
    Handle(m, Blue, 0.16f);
    m.Paint(Silver).Cylinder({0, 0.16f, 0}, {0, 0.88f, 0}, 0.011f, 6);
    m.Paint(Steel).Extrusion({{-0.015f, 0.86f}, {0.12f, 0.86f}, {0.14f, 0.95f}, {0, 0.92f}}, 0.035f);
    return {0, 0.92f, 0};
}

Vec3 CombatKnife(MeshBuilder& m) {
    Handle(m, Olive);
    m.Paint(Charcoal).Box({0, 0.075f, 0}, {0.025f, 0.016f, 0.095f});
    Blade(m.Paint(Silver), 0.08f, 0.36f, 0.052f);
    return {0, 0.36f, 0};
}

Vec3 Axe(MeshBuilder& m) {
    m.Paint(Wood).Cylinder({0, -0.12f, 0}, {0, 0.74f, 0}, 0.022f, 6);
    m.Paint(Red).Extrusion(
        {{-0.13f, 0.66f}, {-0.03f, 0.62f}, {0.05f, 0.62f}, {0.14f, 0.57f}, {0.14f, 0.74f}, {-0.03f, 0.71f}}, 0.048f);
    // Shares the two points at 0.14 with the red head, so the corners must be moved together.
    m.Paint(Silver).Extrusion({{0.14f, 0.57f}, {0.18f, 0.55f}, {0.195f, 0.65f}, {0.18f, 0.76f}, {0.14f, 0.74f}}, 0.02f);
    return {0, 0.74f, 0};
}

Vec3 PlasmaBlades(MeshBuilder& m) {
    Handle(m, Charcoal, 0.09f, 0.024f);
    m.Paint(Silver).BevelledBox({0, 0.11f, 0}, {0.05f, 0.05f, 0.17f}, 0.012f);
    // The submesh is not set back, as the blades come last. A piece added after them would glow
    // too.
    m.SubMesh(Glow).Paint(Color::Hex(0x6DF5FF));
    for (const float side : {1.0f, -1.0f}) {
        m.Extrusion({{side * 0.02f, 0.13f}, {side * 0.07f, 0.13f}, {side * 0.085f, 0.4f}, {side * 0.02f, 0.86f}},
                    0.02f);
    }
    return {0, 0.86f, 0};
}

}  // namespace Content::WeaponShapes
