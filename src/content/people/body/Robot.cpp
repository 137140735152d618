// A robot that is plainly made of a car: lamps and a grille on its chest, doors on its back, wheels on its calves.

#include "content/people/body/BodyParts.h"

namespace Content::People {

using namespace Engine;
using enum HumanBone;

namespace {

// Builds a robot from simple solids in three functions: head, trunk with arms, and hips with legs.
// Each selects a bone, then a paint, then adds shapes, and both choices hold in the builder until
// replaced, so the order of the calls decides which bone and colour a shape gets. Limbs are
// written once with positive x, and BothSides runs that code per side; the side number serves to
// pick the bone, not to place anything.
constexpr Color EyeGlow = Color::Hex(0x7DF3FF);

// The cylinder lies along X with half its width on either side of the centre. Callers set bone and
// paint inside the mesh argument, and those settings stay in force afterwards.
void Axle(MeshBuilder& mesh, Vec3 center, float width, float radius, int sides = 8) {
    mesh.Cylinder(center - Vec3(width / 2, 0, 0), center + Vec3(width / 2, 0, 0), radius, sides);
}

void CarWheel(MeshBuilder& mesh, Vec3 center, Color hub) {
    Axle(mesh.Paint(Palette::Rubber), center, 0.07f, 0.11f, 10);
    // The hub is 0.01 wider than the tyre, so it shows 0.005 beyond each face instead of being
    // hidden inside.
    Axle(mesh.Paint(hub), center, 0.08f, 0.055f, 6);
}

}  // namespace

void ModelRobotHead(MeshBuilder& mesh, const Looks& looks) {
    mesh.Bone(IndexOf(Head)).Paint(looks.BottomColor).Cylinder({0, 1.48f, 0}, {0, 1.6f, 0}, 0.05f, 6);
    mesh.Paint(looks.TopColor).BevelledBox({0, 1.67f, 0}, {0.2f, 0.19f, 0.21f}, 0.03f);
    mesh.Paint(Palette::Ink).Box({0, 1.69f, 0.1f}, {0.16f, 0.055f, 0.02f});
    // Set 0.005 further forward than the dark strip of equal depth, so the glow ends at z 0.115
    // against 0.11 and stays in front.
    mesh.Paint(EyeGlow).Box({0, 1.69f, 0.105f}, {0.13f, 0.024f, 0.02f});
    mesh.Paint(looks.Trim).TaperedBox({0, 1.615f, 0.095f}, {0.08f, 0.07f, 0.04f}, {0.14f, 0.06f});
    Axle(mesh, {0, 1.67f, 0}, 0.24f, 0.045f, 6);
    mesh.Beam({0.115f, 1.68f, 0}, {0.13f, 1.87f, -0.05f}, {0.012f, 0.012f});
}

void ModelRobotTop(MeshBuilder& mesh, const Looks& looks) {
    mesh.Bone(IndexOf(Spine)).Paint(looks.BottomColor).TaperedBox({0, 1.13f, 0}, {0.2f, 0.24f, 0.16f}, {0.27f, 0.2f});
    mesh.Bone(IndexOf(Chest)).Paint(looks.TopColor).BevelledBox({0, 1.37f, 0.02f}, {0.42f, 0.27f, 0.32f}, 0.04f);
    mesh.Paint(Palette::Ink).Box({0, 1.36f, 0.18f}, {0.16f, 0.09f, 0.015f});
    mesh.Paint(looks.Trim).Box({0, 1.275f, 0.175f}, {0.38f, 0.04f, 0.05f});
    // No paint is set here: the slats take the trim colour of the bar above, so this must follow
    // it.
    for (const float y : {1.34f, 1.38f}) mesh.Box({0, y, 0.187f}, {0.15f, 0.012f, 0.012f});
    mesh.Paint(Palette::DarkGlass).TaperedBox({0, 1.36f, -0.17f}, {0.3f, 0.26f, 0.08f}, {0.24f, 0.04f}, {0, 0.02f});

    mesh.BothSides([&](int side) {
        // The bone is chosen afresh because a pass of this lambda ends on the hand.
        mesh.Bone(IndexOf(Chest)).Paint(Palette::Lamp).Box({0.13f, 1.38f, 0.18f}, {0.07f, 0.05f, 0.02f});
        // Push makes a tilted frame around the door's centre; without the Pop the arm would be
        // built in it too.
        mesh.Paint(looks.TopColor).Push({0.2f, 1.5f, -0.19f}, {0, 25, -35}).Box({}, {0.17f, 0.3f, 0.025f}).Pop();

        const float x = RestPosition(RightUpperArm).x + 0.03f;
        mesh.Bone(IndexOf(RightUpperArm, side)).BevelledBox({x + 0.03f, 1.45f, 0}, {0.17f, 0.17f, 0.2f}, 0.035f);
        mesh.Paint(looks.Trim).Box({x, 1.27f, 0}, {0.08f, 0.24f, 0.09f});
        Axle(mesh.Bone(IndexOf(RightLowerArm, side)).Paint(looks.BottomColor), {x, 1.15f, 0}, 0.11f, 0.055f);
        mesh.Paint(looks.TopColor).TaperedBox({x, 1.01f, 0}, {0.11f, 0.22f, 0.12f}, {0.14f, 0.15f});
        mesh.Bone(IndexOf(RightHand, side))
            .Paint(looks.BottomColor)
            .BevelledBox({x - 0.01f, 0.83f, 0}, {0.11f, 0.14f, 0.13f}, 0.02f);
    });
}

void ModelRobotBottom(MeshBuilder& mesh, const Looks& looks) {
    mesh.Bone(IndexOf(Hips)).Paint(looks.TopColor).TaperedBox({0, 0.95f, 0}, {0.12f, 0.18f, 0.18f}, {0.33f, 0.23f});
    mesh.BothSides([&](int side) {
        const float x = RestPosition(RightUpperLeg).x + 0.02f;
        mesh.Bone(IndexOf(RightUpperLeg, side))
            .Paint(looks.Trim)
            .TaperedBox({x, 0.73f, 0}, {0.11f, 0.4f, 0.12f}, {0.14f, 0.17f});
        Axle(mesh.Bone(IndexOf(RightLowerLeg, side)).Paint(looks.BottomColor), {x, 0.5f, 0}, 0.15f, 0.07f);
        // Still on the lower leg bone, which the knee axle's call selected.
        mesh.Paint(looks.TopColor).TaperedBox({x, 0.29f, 0.01f}, {0.19f, 0.36f, 0.21f}, {0.15f, 0.17f});
        // The tyre's inner face is at x + 0.08, while halfway up the calf its side is at x +
        // 0.085, so the wheel sits slightly sunk with no gap.
        CarWheel(mesh, {x + 0.115f, 0.3f, -0.02f}, looks.Trim);
        mesh.Bone(IndexOf(RightFoot, side)).Paint(looks.BottomColor);
        mesh.TaperedBox({x, 0.06f, 0.05f}, {0.18f, 0.12f, 0.32f}, {0.14f, 0.18f}, {0, -0.04f});
    });
}

}  // namespace Content::People
