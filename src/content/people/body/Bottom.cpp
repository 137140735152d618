// Hips, legs and feet, and what is worn on them.

#include "content/people/body/BodyParts.h"

namespace Content::People {

using namespace Engine;
using enum HumanBone;
using Sections = std::vector<MeshBuilder::Section>;

namespace {

// Heights at rest.
constexpr float Belt = 1.02f;
constexpr float HipJoint = 0.95f;
constexpr float Ankle = 0.09f;

/// The height at which the cloth on a leg ends.
float HemOf(Bottom bottom) {
    switch (bottom) {
        case Bottom::Shorts:
            return 0.6f;
        case Bottom::Skirt:
            return 0.66f;
        case Bottom::Boots:
            return 0.26f;
        case Bottom::SuperSuit:
            return 0.4f;
        default:
            return Ankle;
    }
}

void ModelShoe(MeshBuilder& mesh, const Looks& looks, float x, float width) {
    mesh.Paint(looks.Shoes)
        .Extrusion(
            {{-0.07f, 0.02f}, {0.19f, 0.02f}, {0.175f, 0.058f}, {0.06f, 0.095f}, {0.045f, 0.125f}, {-0.06f, 0.125f}},
            width, x);
    mesh.Paint(looks.Shoes.Shaded(0.6f)).Box({x, 0.011f, 0.06f}, {width + 0.008f, 0.022f, 0.27f});
}

// Shapes the right leg for either side: `side` picks the bones alone, and the mirroring is left to
// `BothSides`.
void ModelLeg(MeshBuilder& mesh, const Looks& looks, int side) {
    const float thickness = GirthOf(looks.Build).Legs;
    const float x = RestPosition(RightUpperLeg).x;
    const auto ring = [&](float y, float width, HumanBone bone, float z = 0) {
        return MeshBuilder::Section{{x, y, z}, Vec2(width, width * 1.1f) * thickness, IndexOf(bone, side)};
    };
    // The bone changes between 0.46 and 0.55, below and above the knee at 0.50, so the bend falls
    // there.
    const Sections leg{ring(Ankle, 0.078f, RightLowerLeg), ring(0.36f, 0.112f, RightLowerLeg, -0.008f),
                       ring(0.46f, 0.108f, RightLowerLeg), ring(0.55f, 0.118f, RightUpperLeg),
                       ring(0.82f, 0.158f, RightUpperLeg), ring(HipJoint, 0.13f, RightUpperLeg)};

    const float hem = HemOf(looks.Below);
    mesh.Paint(looks.BottomColor);
    if (looks.Below == Bottom::Skirt) {
        // Each half follows its thigh, so that a stride does not push a knee through.
        const Vec2 hips = GirthOf(looks.Build).Hips;
        // At rest the hem spans x from -0.05 to 0.22, so the two halves overlap by 0.1 in the
        // middle and leave no slit.
        mesh.Loft({{{0.085f, hem - 0.02f, 0}, {0.27f, hips.y + 0.07f}, IndexOf(RightUpperLeg, side)},
                   {{0.055f, HipJoint, 0}, {hips.x - 0.1f, hips.y + 0.008f}, IndexOf(Hips)}});
    } else {
        // The padding sets the cloth 6 mm outside the skin.
        mesh.Loft(Slice(leg, hem, HipJoint, 0.006f));
    }

    if (looks.Below == Bottom::Boots || looks.Below == Bottom::SuperSuit) {
        // The shaft reaches 0.01 above the hem and is wider than the cloth there, which closes the
        // seam.
        mesh.Paint(looks.Shoes)
            .Loft({ring(Ankle, 0.092f, RightLowerLeg), ring(hem + 0.01f, 0.14f, RightLowerLeg, -0.005f)});
    } else if (hem > Ankle) {
        // Bare skin runs 2 cm up inside the cloth, so no gap shows at the hem. Trousers end at
        // `Ankle` itself and skip this.
        mesh.Paint(looks.Skin).Loft(Slice(leg, Ankle, hem + 0.02f));
    }
    ModelShoe(mesh.Bone(IndexOf(RightFoot, side)), looks, x, 0.102f * thickness);
}

}  // namespace

void ModelBottom(MeshBuilder& mesh, const Looks& looks) {
    const Vec2 hips = GirthOf(looks.Build).Hips;
    mesh.Bone(IndexOf(Hips)).Paint(looks.BottomColor);
    // Reaches down to 0.83, below the legs' top at 0.95, so that hips and thighs overlap at the
    // joint. These sections name no bone and rely on the one set above.
    mesh.Loft({{{0, 0.83f, 0}, hips * 0.68f}, {{0, 0.92f, -0.005f}, hips}, {{0, Belt, 0}, hips * 0.9f}});
    mesh.BothSides([&](int side) { ModelLeg(mesh, looks, side); });
}

}  // namespace Content::People
