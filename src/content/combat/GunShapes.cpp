/*
 * Builds the meshes of the guns from a few shared pieces, in metres, with the barrel along z, up
 * along y and the hand near the origin. The functions for whole guns add their pieces to the
 * builder they are given and return a point at the front of the gun, mostly the one that Barrel
 * passes on from Tube. Paint and submesh stay in force until they are changed, so a piece with no
 * paint of its own takes the colour of the piece before it, and the order of the calls matters
 * there.
 */
#include "content/combat/WeaponShapes.h"
#include "content/kit/Palette.h"

namespace Content::WeaponShapes {

using namespace Engine;
using namespace Palette;

namespace {

constexpr float Bore = 0.075f;     ///< Metres from the grip up to most barrels.
constexpr float Shoulder = 0.14f;  ///< The same for what is carried on the shoulder.

// The pairs of an extrusion are forward and up, and the last number is its thickness across. The
// two thin boxes form the guard in front of the grip, one lying and one upright.
void Grip(MeshBuilder& m, Color color) {
    m.Paint(color).Extrusion({{-0.04f, -0.075f}, {0.015f, -0.075f}, {0.035f, 0.05f}, {-0.02f, 0.05f}}, 0.036f);
    m.Paint(Charcoal).Box({0, 0.005f, 0.055f}, {0.012f, 0.01f, 0.06f}).Box({0, 0.025f, 0.082f}, {0.012f, 0.05f, 0.01f});
}

/// A block along the barrel's line.
void Body(MeshBuilder& m, Color color, float from, float to, float height, float y = Bore, float width = 0.05f) {
    // The box is placed by its middle, so the two ends become a centre and a length: from -0.07 to
    // 0.2 gives a centre of 0.065 and a length of 0.27.
    m.Paint(color).BevelledBox({0, y, (from + to) / 2}, {width, height, to - from}, 0.007f);
}

// Returns the middle of the end at `to`, which Barrel hands on as the muzzle. A value for `x` sets
// tubes side by side.
Vec3 Tube(MeshBuilder& m, Color color, float from, float to, float radius, float y = Bore, float x = 0) {
    m.Paint(color).Cylinder({x, y, from}, {x, y, to}, radius);
    return {x, y, to};
}

// The dark disc stands for the bore and sits 2 mm in front of the tube's end, so that the tube
// does not cover it. Tube paints last, which leaves the barrel's colour in force.
Vec3 Barrel(MeshBuilder& m, Color color, float from, float to, float radius, float y = Bore, float x = 0) {
    m.Paint(Ink).Disc({x, y, to + 0.002f}, radius * 0.65f, Vec3::Forward, 8);
    return Tube(m, color, from, to, radius, y, x);
}

// The front edge at -0.06 lies a centimetre inside the bodies of the guns that have a stock, since
// those begin at -0.07. A body that began further forward than -0.06 would leave a gap.
void Stock(MeshBuilder& m, Color color) {
    m.Paint(color).Extrusion({{-0.27f, -0.035f}, {-0.06f, 0.045f}, {-0.06f, 0.1f}, {-0.27f, 0.09f}}, 0.042f);
}

// The post is 0.03 tall with `y` at its middle, so `y` must be within 0.015 of the surface below
// for the foot to sink in. HeavyPistol's top is at 0.078 + 0.031 = 0.109, and the default post
// starts at 0.095.
void Sight(MeshBuilder& m, float z, float y = Bore + 0.035f) {
    m.Paint(Charcoal).Box({0, y, z}, {0.01f, 0.03f, 0.016f});
}

void Scope(MeshBuilder& m, float from, float to) {
    Tube(m, Charcoal, from, to, 0.022f, Bore + 0.075f);
    // The mount takes the Charcoal that Tube has just set.
    m.Box({0, Bore + 0.045f, (from + to) / 2}, {0.018f, 0.03f, 0.05f});
}

/// Glowing rings round the barrel.
void Coils(MeshBuilder& m, Color color, float from, int count, float spacing, float radius) {
    m.SubMesh(Glow);
    for (int coil = 0; coil < count; ++coil) {
        // Each ring fills two fifths of its spacing. The Railgun's six, from 0.33 and 0.075 apart,
        // are 0.03 long, and the last starts at 0.705.
        const float z = from + spacing * static_cast<float>(coil);
        Tube(m, color, z, z + spacing * 0.4f, radius);
    }
    // Pieces added after the coils would glow too if the submesh were not set back.
    m.SubMesh(0);
}

void ForeGrip(MeshBuilder& m, float z, float top) {
    m.Paint(Charcoal).Beam({0, -0.06f, z}, {0, top, z}, {0.034f, 0.04f});
}

}  // namespace

Vec3 Pistol(MeshBuilder& m) {
    Grip(m, Charcoal);
    Body(m, Slate, -0.025f, 0.17f, 0.022f, 0.048f, 0.034f);
    Body(m, Steel, -0.035f, 0.2f, 0.042f, Bore, 0.038f);
    Sight(m, 0.18f, 0.092f);
    return Barrel(m, Charcoal, 0.19f, 0.21f, 0.012f);
}

Vec3 Revolver(MeshBuilder& m) {
    Grip(m, Brown);
    Body(m, Silver, -0.025f, 0.11f, 0.065f, 0.068f, 0.03f);
    // Wider than the body, 0.068 across against 0.03, so that it bulges out on both sides.
    Tube(m, Steel, 0.025f, 0.09f, 0.034f, 0.066f);
    m.Paint(Charcoal).Beam({0, 0.085f, -0.015f}, {0, 0.115f, -0.045f}, {0.012f, 0.012f});
    Sight(m, 0.28f, 0.098f);
    return Barrel(m, Silver, 0.1f, 0.3f, 0.015f, 0.082f);
}

Vec3 HeavyPistol(MeshBuilder& m) {
    Grip(m, Ink);
    Body(m, Gold, -0.045f, 0.27f, 0.062f, 0.078f, 0.046f);
    // 4 mm wider than the body it crosses, so that the darker panel stands out on each side.
    Body(m, Gold.Shaded(0.7f), -0.03f, 0.04f, 0.04f, 0.08f, 0.05f);
    Sight(m, 0.25f);
    return Barrel(m, Charcoal, 0.26f, 0.285f, 0.018f, 0.082f);
}

Vec3 MachinePistol(MeshBuilder& m) {
    Grip(m, Charcoal);
    m.Paint(Steel).Box({0, -0.12f, -0.012f}, {0.024f, 0.12f, 0.036f});
    Body(m, Slate, -0.1f, 0.17f, 0.07f);
    Sight(m, 0.15f, 0.12f);
    Sight(m, -0.08f, 0.12f);
    return Barrel(m, Steel, 0.17f, 0.26f, 0.014f);
}

Vec3 AssaultRifle(MeshBuilder& m) {
    Grip(m, Brown);
    Stock(m, Wood);
    Body(m, Slate, -0.07f, 0.22f, 0.07f);
    Body(m, Wood, 0.22f, 0.39f, 0.068f, 0.066f);
    m.Paint(Charcoal).Extrusion(
        {{0.11f, 0.045f}, {0.125f, -0.06f}, {0.18f, -0.15f}, {0.235f, -0.11f}, {0.19f, -0.04f}, {0.18f, 0.045f}},
        0.03f);
    Tube(m, Slate, 0.39f, 0.48f, 0.01f, 0.098f);
    Sight(m, 0.58f, 0.1f);
    return Barrel(m, Steel, 0.39f, 0.63f, 0.013f);
}

Vec3 Carbine(MeshBuilder& m) {
    const Color tan = Sand.Shaded(0.82f);
    Grip(m, Charcoal);
    Stock(m, tan);
    Body(m, Slate, -0.07f, 0.2f, 0.075f);
    Tube(m, tan, 0.2f, 0.42f, 0.033f);
    m.Paint(Steel).Beam({0, 0.05f, 0.135f}, {0, -0.11f, 0.16f}, {0.03f, 0.06f});
    Scope(m, 0, 0.16f);
    Tube(m, Steel, 0.42f, 0.54f, 0.012f);
    // Just the wide end piece is a Barrel, as the dark bore belongs at the muzzle. It starts a
    // centimetre inside the tube behind it.
    return Barrel(m, Charcoal, 0.53f, 0.59f, 0.018f);
}

Vec3 MachineGun(MeshBuilder& m) {
    Grip(m, Charcoal);
    Stock(m, Brown);
    Body(m, Slate, -0.07f, 0.36f, 0.09f, Bore, 0.065f);
    m.Paint(Olive).BevelledBox({0.02f, -0.035f, 0.17f}, {0.12f, 0.13f, 0.12f}, 0.01f);
    m.Paint(Gold).Box({0.055f, 0.055f, 0.17f}, {0.045f, 0.06f, 0.07f});
    m.Paint(Brown).Beam({0, 0.12f, 0.34f}, {0, 0.17f, 0.24f}, {0.022f, 0.022f});
    // The lambda ignores the side it is handed and describes one leg; setting the pair apart is
    // left to BothSides.
    m.Paint(Steel).BothSides([&](int) { m.Beam({0, Bore, 0.6f}, {0.05f, -0.09f, 0.66f}, {0.012f, 0.012f}); });
    Tube(m, Steel, 0.36f, 0.72f, 0.018f);
    return Barrel(m, Charcoal, 0.71f, 0.79f, 0.025f);
}

Vec3 PumpShotgun(MeshBuilder& m) {
    Grip(m, Wood);
    Stock(m, Wood);
    Body(m, Steel, -0.07f, 0.17f, 0.07f);
    Tube(m, Slate, 0.17f, 0.58f, 0.015f, 0.048f);
    Tube(m, Wood, 0.22f, 0.4f, 0.03f, 0.045f);
    return Barrel(m, Slate, 0.17f, 0.66f, 0.018f, 0.088f);
}

Vec3 SawnOff(MeshBuilder& m) {
    Grip(m, Brown);
    Body(m, Silver, -0.04f, 0.1f, 0.065f, 0.07f, 0.07f);
    Body(m, Brown, 0.1f, 0.3f, 0.04f, 0.045f, 0.07f);
    // The centres are 0.04 apart and the radius is 0.021, so the two barrels just touch. The
    // muzzle returned is the point midway between them, not the end of either.
    for (const float x : {0.02f, -0.02f}) Barrel(m, Slate, 0.1f, 0.4f, 0.021f, 0.082f, x);
    return {0, 0.082f, 0.4f};
}

Vec3 RiotShotgun(MeshBuilder& m) {
    Grip(m, Charcoal);
    Stock(m, Charcoal);
    Body(m, Slate, -0.07f, 0.46f, 0.08f, 0.08f);
    Body(m, Orange, 0.21f, 0.42f, 0.06f, 0.04f, 0.064f);
    m.Paint(Red);
    // The row is sunk into the body's side: each reaches in to 0.032 - 0.011 = 0.021, and the
    // body's face is at 0.025.
    for (const float z : {0.02f, 0.05f, 0.08f, 0.11f}) m.Cylinder({0.032f, 0.05f, z}, {0.032f, 0.11f, z}, 0.011f, 6);
    Tube(m, Steel, 0.46f, 0.56f, 0.016f, 0.052f);
    return Barrel(m, Steel, 0.46f, 0.6f, 0.02f, 0.092f);
}

Vec3 GrenadeLauncher(MeshBuilder& m) {
    Grip(m, Charcoal);
    Stock(m, Olive);
    Body(m, Slate, -0.07f, 0.1f, 0.08f);
    Tube(m, Olive, 0.09f, 0.23f, 0.085f, 0.04f);
    // The band is 2 mm wider in radius than the drum. At the same radius the two surfaces would
    // coincide.
    Tube(m, Yellow, 0.15f, 0.17f, 0.087f, 0.04f);
    ForeGrip(m, 0.28f, 0.06f);
    Sight(m, 0.45f, 0.13f);
    return Barrel(m, Slate, 0.23f, 0.5f, 0.038f, 0.085f);
}

Vec3 RocketLauncher(MeshBuilder& m) {
    Grip(m, Charcoal);
    ForeGrip(m, 0.2f, Shoulder);
    Body(m, Charcoal, -0.03f, 0.05f, 0.08f);
    Tube(m, Olive, -0.45f, 0.42f, 0.042f, Shoulder);
    Tube(m, Wood, -0.3f, -0.04f, 0.052f, Shoulder);
    // A cone takes the radius of each end in turn. This one narrows from 0.08 to 0.042, the radius
    // of the tube it meets, and the next cone keeps its Slate.
    m.Paint(Slate).Cone({0, Shoulder, -0.58f}, {0, Shoulder, -0.45f}, 0.08f, 0.042f);
    m.Cone({0, Shoulder, 0.42f}, {0, Shoulder, 0.52f}, 0.035f, 0.075f);
    m.Paint(Red).Cone({0, Shoulder, 0.52f}, {0, Shoulder, 0.72f}, 0.075f, 0.012f);
    Sight(m, 0.3f, Shoulder + 0.055f);
    // The tip of the warhead, not the mouth of the launcher at 0.52.
    return {0, Shoulder, 0.72f};
}

Vec3 FireLauncher(MeshBuilder& m) {
    constexpr float Middle = Shoulder + 0.03f;
    Grip(m, Charcoal);
    ForeGrip(m, 0.2f, Shoulder);
    Body(m, Charcoal, -0.03f, 0.05f, 0.08f);
    Tube(m, Red, -0.4f, 0.42f, 0.095f, Middle);
    for (const float z : {-0.42f, 0.3f}) Tube(m, Yellow, z, z + 0.05f, 0.1f, Middle);
    for (const float angle : {0.0f, 120.0f, 240.0f}) {
        // Turns an upward arm of 0.048 round the barrel's line. The three centres end up 0.083
        // apart, which leaves 7 mm between tubes of radius 0.038, and the outermost point, 0.086,
        // stays within the casing's 0.095.
        const Vec3 out = Quat::AngleAxis(angle, Vec3::Forward) * Vec3::Up * 0.048f;
        Barrel(m, Slate, 0.42f, 0.54f, 0.038f, Middle + out.y, out.x);
    }
    return {0, Middle, 0.56f};
}

/// The blaster's lines in any colours, so that each is held and fired the same way.
Vec3 BlasterIn(MeshBuilder& m, Color grip, Color body, Color fin, Color barrel) {
    Grip(m, grip);
    m.Paint(body).Ellipsoid({0, Bore, 0.04f}, {0.042f, 0.045f, 0.11f});
    m.Paint(fin).Extrusion({{-0.07f, 0.15f}, {-0.03f, 0.1f}, {0.07f, 0.11f}}, 0.01f);
    Coils(m, Color::Hex(0xFF6AD5), 0.15f, 3, 0.035f, 0.03f);
    return Barrel(m, barrel, 0.12f, 0.27f, 0.015f);
}

Vec3 Blaster(MeshBuilder& m) {
    return BlasterIn(m, Slate, White, Pink, Silver);
}

Vec3 GildedBlaster(MeshBuilder& m) {
    return BlasterIn(m, Ink, Gold, White, Gold);
}

Vec3 BeamRifle(MeshBuilder& m) {
    Grip(m, Slate);
    Stock(m, White);
    Body(m, White, -0.07f, 0.36f, 0.1f, Bore, 0.06f);
    // Opens the Glow submesh, and it is Coils on the next line that closes it. A piece put between
    // the two would glow as well.
    Body(m.SubMesh(Glow), Color::Hex(0xFF4A3D), 0.02f, 0.3f, 0.022f, Bore, 0.068f);
    Coils(m, Color::Hex(0xFF4A3D), 0.39f, 3, 0.055f, 0.034f);
    Body(m, Slate, 0.11f, 0.19f, 0.08f, 0);
    return Barrel(m, Steel, 0.36f, 0.6f, 0.02f);
}

Vec3 Railgun(MeshBuilder& m) {
    Grip(m, Charcoal);
    Stock(m, Navy);
    Body(m, Blue, -0.07f, 0.3f, 0.11f, Bore, 0.07f);
    // The rails leave a gap of 0.054 between them, which the coils of radius 0.028 just fill. No
    // Barrel is drawn, so the muzzle between the rails is written out below.
    for (const float y : {Bore - 0.04f, Bore + 0.04f}) Body(m, Silver, 0.3f, 0.82f, 0.026f, y, 0.04f);
    Coils(m, Color::Hex(0x6DF5FF), 0.33f, 6, 0.075f, 0.028f);
    Scope(m, 0, 0.22f);
    return {0, Bore, 0.82f};
}

Vec3 RotaryGun(MeshBuilder& m) {
    constexpr float Axis = 0.02f;
    Grip(m, Charcoal);
    Tube(m, Slate, 0.07f, 0.38f, 0.08f, Axis);
    Tube(m, Yellow, 0.33f, 0.36f, 0.084f, Axis);
    m.Paint(Charcoal).Beam({0, 0.05f, 0}, {0, 0.05f, 0.1f}, {0.04f, 0.04f});
    m.Box({0, 0.11f, 0.3f}, {0.02f, 0.06f, 0.03f}).Cylinder({-0.08f, 0.14f, 0.3f}, {0.04f, 0.14f, 0.3f}, 0.016f);
    m.Paint(Olive).BevelledBox({0.02f, -0.12f, 0.2f}, {0.14f, 0.14f, 0.18f}, 0.012f);
    return {0, Axis, 0.88f};
}

// The bundle is a mesh apart from RotaryGun, centred on x = y = 0 so that it can turn about its
// own axis, with its muzzles at z = 0. Placed at the point that RotaryGun returns, it reaches from
// 0.88 back to 0.38, where the housing ends.
void RotaryBarrels(MeshBuilder& m) {
    for (int barrel = 0; barrel < 6; ++barrel) {
        const Vec3 out = Quat::AngleAxis(60.0f * static_cast<float>(barrel), Vec3::Forward) * Vec3::Up * 0.044f;
        Barrel(m, Steel, -0.5f, 0, 0.014f, out.y, out.x);
    }
    // The bands enclose the barrels, whose outer edge is at 0.044 + 0.014 = 0.058.
    for (const float z : {-0.3f, -0.08f}) Tube(m, Charcoal, z, z + 0.03f, 0.066f, 0);
}

}  // namespace Content::WeaponShapes
