/*
 * Models the frames, forks, cranks and spoked wheel of the two-wheelers from simple solids. The
 * frames are laid out in the bike's own coordinates, from the hubs, pegs and saddle that all bikes
 * share, while fork and cranks are shifted or written about their own pivot so that they can turn
 * there. Inside BothSides only the right side is written, with x positive. A colour stays in force
 * until the next one is chosen, so the order of the calls decides what is painted how.
 */
#include "content/vehicles/bikes/BikeMeshes.h"

#include "content/kit/Palette.h"

namespace Content::Vehicles::Bike {

using namespace Engine;

namespace {

// The top of the seat lies 0.1 below the point where the rider is placed.
constexpr float SeatTop = Saddle.y - 0.1f;

// The part common to both motorbikes, the engine block, the swing arm to the rear hub and the foot
// pegs. It leaves another colour set, so a caller must choose its own before it goes on.
void AddEngineAndArm(MeshBuilder& mesh) {
    InColor(mesh, Palette::Slate).BevelledBox({0, 0.42f, 0.05f}, {0.3f, 0.36f, 0.55f}, 0.05f);
    mesh.BothSides([&](int) {
        InColor(mesh, Palette::Charcoal).Beam({0.12f, 0.36f, -0.15f}, RearHub.WithX(0.12f), {0.04f, 0.08f});
        // Runs 0.09 below the peg point, where the rider's foot is held, so that the foot rests on
        // the bar.
        mesh.Cylinder(RightPeg + Vec3(-0.12f, -0.09f, 0.05f), RightPeg + Vec3(0.06f, -0.09f, 0.05f), 0.02f, 5);
    });
}

}  // namespace

Ref<Mesh> CruiserFrame() {
    MeshBuilder mesh;
    AddEngineAndArm(mesh);
    InPaint(mesh).Ellipsoid({0, 0.82f, 0.18f}, {0.18f, 0.14f, 0.32f});
    // Outlines are pairs of z and y: {-1.05, 0.48} is a point 1.05 behind the origin and 0.48 up.
    // The last number is the width across x.
    mesh.Extrusion({{-1.05f, 0.48f}, {-0.9f, 0.72f}, {-0.55f, 0.76f}, {-0.3f, 0.6f}, {-0.58f, 0.68f}, {-0.88f, 0.65f}},
                   0.24f);
    InColor(mesh, Palette::Brown).BevelledBox({0, SeatTop - 0.04f, -0.36f}, {0.3f, 0.1f, 0.55f}, 0.04f);
    InColor(mesh, Palette::Ink)
        .Beam(Headstock, {0, 0.3f, 0.3f}, {0.07f, 0.07f})
        .Beam(Headstock, {0, 0.6f, -0.4f}, {0.07f, 0.07f});
    InColor(mesh, Palette::Red).Box({0, 0.68f, -0.98f}, {0.14f, 0.07f, 0.08f});
    mesh.BothSides([&](int) {
        InColor(mesh, Palette::Silver).Cylinder({0.19f, 0.26f, -0.1f}, {0.2f, 0.33f, -0.98f}, 0.045f, 6);
        mesh.Cylinder({0.1f, 0.5f, 0.1f}, {0.17f, 0.68f, 0.16f}, 0.08f, 6);
        InColor(mesh, Palette::Brown).BevelledBox({0.22f, 0.55f, -0.72f}, {0.14f, 0.26f, 0.38f}, 0.04f);
    });
    return mesh.Build("Cruiser");
}

Ref<Mesh> SportFrame() {
    MeshBuilder mesh;
    AddEngineAndArm(mesh);
    InPaint(mesh).Extrusion(
        {{-0.1f, 0.2f}, {0.05f, 0.62f}, {0.42f, 0.98f}, {0.66f, 0.98f}, {0.92f, 0.76f}, {0.42f, 0.66f}, {0.3f, 0.2f}},
        0.36f);
    // Still in the paint chosen above, as is the tail that follows.
    mesh.TaperedBox({0, 0.8f, 0.14f}, {0.34f, 0.26f, 0.52f}, {0.22f, 0.34f}, {0, 0.05f});
    mesh.Extrusion({{-0.15f, 0.58f}, {-0.15f, 0.72f}, {-0.48f, 0.74f}, {-0.58f, 0.9f}, {-1, 0.96f}, {-0.95f, 0.84f}},
                   0.24f);
    InColor(mesh, Palette::Ink).Box({0, SeatTop - 0.02f, -0.3f}, {0.26f, 0.06f, 0.4f});
    InColor(mesh, Palette::Red).Box({0, 0.9f, -0.98f}, {0.18f, 0.06f, 0.06f});
    InColor(mesh, Palette::Lamp).Box({0, 0.8f, 0.86f}, {0.26f, 0.06f, 0.08f});
    InColor(mesh, Palette::DarkGlass).Extrusion({{0.68f, 0.97f}, {0.48f, 1.16f}, {0.54f, 0.97f}}, 0.26f);
    // Stands outside BothSides, so this pipe is on the right side alone.
    InColor(mesh, Palette::Silver).Cone({0.17f, 0.3f, -0.2f}, {0.2f, 0.56f, -0.85f}, 0.04f, 0.07f, 6);
    mesh.BothSides([&](int) {
        // The fairing is 0.36 wide and ends at x = 0.18; at 0.19 the stripe lies 0.01 off it and
        // does not flicker against it.
        InColor(mesh, Palette::White)
            .Face({{0.19f, 0.36f, 0.05f}, {0.19f, 0.84f, 0.45f}, {0.19f, 0.82f, 0.62f}, {0.19f, 0.36f, 0.2f}});
    });
    return mesh.Build("SportBike");
}

Ref<Mesh> BicycleFrame() {
    constexpr float Tube = 0.025f;
    // Where seat tube, top tube and rear stays meet, so a move of the saddle takes all of them
    // along.
    const Vec3 clamp{0, SeatTop - 0.1f, Saddle.z};
    MeshBuilder mesh;
    InPaint(mesh).Cylinder(CrankAxle, clamp, Tube, 5).Cylinder(clamp, Headstock - Vec3::Up * 0.06f, Tube, 5);
    mesh.Cylinder(CrankAxle, Headstock + Vec3(0, -0.16f, 0.06f), Tube * 1.2f, 5);
    mesh.BothSides([&](int) {
        mesh.Cylinder(clamp, RearHub.WithX(0.05f), Tube * 0.6f, 4)
            .Cylinder(CrankAxle, RearHub.WithX(0.05f), Tube * 0.6f, 4);
    });
    InColor(mesh, Palette::Ink).TaperedBox(clamp + Vec3::Up * 0.06f, {0.06f, 0.08f, 0.1f}, {0.17f, 0.27f});
    return mesh.Build("Bicycle");
}

Ref<Mesh> Fork(float tubeRadius, bool withLamp) {
    const Vec3 stem = Headstock + Vec3(0, 0.1f, -0.04f);
    const Vec3 grip = RightGrip + Vec3(0, -0.03f, 0.05f);
    MeshBuilder mesh;
    // The points below are in the bike's coordinates; the shift puts Headstock at the mesh's
    // origin. It must be added at Headstock, and then turns about the right point.
    mesh.Push(-Headstock).BothSides([&](int) {
        // Thicker tubes stand wider apart: a radius of 0.03 puts each leg 0.102 from the middle at
        // the hub and 0.051 at the stem.
        const float spread = 3.4f * tubeRadius;
        InColor(mesh, Palette::Silver).Cylinder(FrontHub.WithX(spread), stem.WithX(spread / 2), tubeRadius, 5);
        mesh.Cylinder(stem, grip - Vec3::Right * 0.06f, 0.017f, 5);
        InColor(mesh, Palette::Ink).Cylinder(grip - Vec3::Right * 0.06f, grip + Vec3::Right * 0.07f, 0.024f, 5);
    });
    if (withLamp) {
        const Vec3 lamp = Headstock + Vec3(0, -0.03f, 0.2f);
        InColor(mesh, Palette::Silver).Cone(lamp, lamp + Vec3::Back * 0.16f, 0.11f, 0.05f);
        InColor(mesh, Palette::Lamp).Disc(lamp + Vec3::Forward * 0.01f, 0.09f, Vec3::Forward, 8);
        InPaint(mesh).Extrusion({{0.42f, 0.58f}, {0.62f, 0.72f}, {0.92f, 0.68f}, {0.9f, 0.64f}, {0.63f, 0.67f}}, 0.18f);
    }
    return mesh.Pop().Build("Fork");
}

Ref<Mesh> Cranks() {
    MeshBuilder mesh;
    mesh.Paint(Palette::Steel).Cylinder({0.04f, 0, 0}, {0.06f, 0, 0}, 0.1f);
    // A loop and not BothSides, because the two cranks are half a turn apart: the right pedal is
    // at z = 0.15 and the left at -0.15. A mirror would put both in front.
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 pedal{0.09f * side, 0, 0.15f * side};
        mesh.Paint(Palette::Silver).Beam(pedal.WithZ(0), pedal, {0.02f, 0.03f});
        mesh.Paint(Palette::Ink).Box(pedal + Vec3::Right * (0.05f * side), {0.1f, 0.03f, 0.06f});
    }
    return mesh.Build("Cranks");
}

Ref<Mesh> SpokedWheel() {
    constexpr float Tyre = 0.03f;
    MeshBuilder mesh;
    // The ring's radius of 0.30 and the tube's of 0.03 add up to WheelRadius, so the tread touches
    // the ground.
    mesh.Paint(Palette::Rubber).Torus({}, Vec3::Right, WheelRadius - Tyre, Tyre, 14).Paint(Palette::Silver);
    // Each bar spans the whole wheel, so four of them, 45 degrees apart, make eight spokes.
    for (const float angle : {0.0f, 45.0f, 90.0f, 135.0f}) {
        mesh.Push({}, {angle, 0, 0}).Box({}, {0.012f, 2 * (WheelRadius - Tyre), 0.012f}).Pop();
    }
    return mesh.Build("SpokedWheel");
}

}  // namespace Content::Vehicles::Bike
