// The body that is shown from afar.

#include "content/people/body/BodyParts.h"

namespace Content::People {

using namespace Engine;
using enum HumanBone;

namespace {

constexpr float Slimming = 0.88f;  // A box looks fuller than a rounded shape of its size.

/// A box that hangs from `bone` down to the height `low`.
void Limb(MeshBuilder& mesh, HumanBone bone, int side, float low, float width) {
    // Starting 3 cm above the joint makes the boxes overlap: the upper arm ends at 1.15, and the
    // forearm starts at 1.18.
    const Vec3 top = RestPosition(bone) + Vec3::Up * 0.03f;
    mesh.Bone(IndexOf(bone, side)).Box(top.WithY((top.y + low) / 2), {width, top.y - low, width});
}

}  // namespace

void ModelDistantBody(MeshBuilder& mesh, const Looks& looks) {
    const Girth girth = GirthOf(looks.Build);
    const bool wearsHat = looks.OnHead != Hat::None;
    mesh.Bone(IndexOf(Head)).Paint(looks.Skin).Box({0, 1.63f, 0.01f}, {0.17f, 0.29f, 0.19f});
    // A hat wins over hair, and a bald head gets skin, so the next box is the hat, the hair or the
    // bare crown.
    mesh.Paint(wearsHat ? looks.HatColor : looks.Haircut == Hair::Bald ? looks.Skin : looks.HairColor);
    mesh.Box({0, 1.79f, -0.002f}, {0.215f, wearsHat ? 0.15f : 0.11f, 0.23f});

    // Its ends follow the hips and the chest, so this one shape bends with the trunk.
    mesh.Paint(looks.TopColor)
        .Loft(
            {{{0, 0.99f, 0}, girth.Waist, IndexOf(Hips)}, {{0, 1.49f, 0}, girth.Shoulders * Slimming, IndexOf(Chest)}},
            0);
    mesh.Bone(IndexOf(Hips)).Paint(looks.BottomColor);
    mesh.Box({0, 0.92f, 0}, {girth.Hips.x * Slimming, 0.15f, girth.Hips.y * Slimming});

    // A cuff below the given height colours the box as cloth. One at 1.2 would sleeve the upper
    // arm, tested at 1.3, and leave the forearm, tested at 1, bare.
    const auto sleeveAt = [&](float height) { return CuffOf(looks.Above) < height ? looks.TopColor : looks.Skin; };
    const bool bareShins = looks.Below == Bottom::Shorts || looks.Below == Bottom::Skirt;
    mesh.BothSides([&](int side) {
        Limb(mesh.Paint(sleeveAt(1.3f)), RightUpperArm, side, 1.15f, 0.095f * girth.Arms);
        Limb(mesh.Paint(sleeveAt(1)), RightLowerArm, side, 0.78f, 0.075f * girth.Arms);
        Limb(mesh.Paint(looks.BottomColor), RightUpperLeg, side, 0.5f, 0.135f * girth.Legs);
        Limb(mesh.Paint(bareShins ? looks.Skin : looks.BottomColor), RightLowerLeg, side, 0.08f, 0.1f * girth.Legs);
        mesh.Bone(IndexOf(RightFoot, side)).Paint(looks.Shoes);
        // Stands on the ground: its centre at 0.045 is half its height.
        mesh.Box({RestPosition(RightFoot).x, 0.045f, 0.05f}, {0.105f, 0.09f, 0.25f});
    });
}

}  // namespace Content::People
