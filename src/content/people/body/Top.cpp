// Trunks, arms and hands, and what is worn on them.

#include "content/people/body/BodyParts.h"

namespace Content::People {

using namespace Engine;
using enum HumanBone;
using Sections = std::vector<MeshBuilder::Section>;

namespace {

// Heights at rest.
constexpr float Hem = 0.99f;
constexpr float Wrist = 0.89f;
constexpr float Bust = 1.3f;
constexpr float Collarbone = 1.44f;
// Top of the trunk, and above the arm's last ring at 1.475, so a cuff at this height means no
// sleeve at all.
constexpr float Collar = 1.515f;

constexpr float Cloth = 0.006f;  // How far a layer of clothing stands off the one below.

// Rings from the hips up to the neck, each tied to a bone. Clothing is cut from these same rings,
// so it follows any change of build made here.
Sections TrunkOf(const Girth& girth) {
    return {{{0, Hem, 0}, girth.Hips + Vec2(0.005f, 0.015f), IndexOf(Hips)},
            {{0, 1.12f, 0}, girth.Waist, IndexOf(Spine)},
            {{0, Bust, 0.008f}, girth.Chest, IndexOf(Chest)},
            {{0, Collarbone, 0}, girth.Shoulders, IndexOf(Chest)},
            {{0, Collar, -0.01f}, {girth.Shoulders.x * 0.55f, girth.Shoulders.y * 0.62f}, IndexOf(Chest)}};
}

/// A patch that lies on the front (`facing` 1) or back (-1) of the trunk and bends with it.
struct Patch {
    float Low = Hem;
    float High = Collar;
    float LowWidth = 0;
    // Left out, this copies LowWidth and gives a straight strip. That relies on LowWidth being
    // declared first, since members are initialised in order.
    float HighWidth = LowWidth;
    float X = 0;
    // Counts steps of Cloth above the trunk. Patches that overlap in different colours need
    // different layers, or their faces would coincide.
    int Layer = 1;
    float Facing = 1;
};

// Cuts the trunk between the patch's heights, then turns each ring of the cut into a thin slab on
// the front or back. Height, bone and the trunk's own forward offset are kept from the ring.
void Sew(MeshBuilder& mesh, const Sections& trunk, const Patch& patch) {
    constexpr float Thickness = 0.02f;
    Sections sections = Slice(trunk, patch.Low, patch.High);
    for (MeshBuilder::Section& section : sections) {
        // Has to be read before Size is overwritten below, as it needs the trunk's depth at this
        // height.
        const float surface = section.Size.y / 2 + Cloth * static_cast<float>(patch.Layer);
        const float along = Math::InverseLerp(patch.Low, patch.High, section.Center.y);
        // Puts the slab's outer face on the wanted surface. For a trunk 0.2 deep and layer 2, the
        // face is at 0.112, the centre at 0.102 and the inner face at 0.092, inside the trunk, so
        // no gap shows from the side.
        section.Center += Vec3(patch.X, 0, patch.Facing * (surface - Thickness / 2));
        section.Size = {Math::Lerp(patch.LowWidth, patch.HighWidth, along), Thickness};
    }
    mesh.Loft(sections, 0);
}

// Goes right round the part, unlike Sew. A padding of 0 reproduces the part's own surface, which
// ModelArm uses for bare skin.
void Wrap(MeshBuilder& mesh, const Sections& part, float low, float high, float padding = Cloth) {
    mesh.Loft(Slice(part, low, high, padding));
}

/// The hero's emblem: a tall gate.
void SewEmblem(MeshBuilder& mesh, const Sections& trunk, float facing) {
    Sew(mesh, trunk,
        {.Low = 1.385f, .High = 1.43f, .LowWidth = 0.17f, .HighWidth = 0.22f, .Layer = 2, .Facing = facing});
    // The bar reaches 0.05 to each side and the posts are centred at 0.048, so its ends disappear
    // into them.
    Sew(mesh, trunk, {.Low = 1.3f, .High = 1.322f, .LowWidth = 0.1f, .Layer = 2, .Facing = facing});
    for (const float x : {-0.048f, 0.048f}) {
        Sew(mesh, trunk,
            {.Low = 1.23f,
             .High = 1.385f,
             .LowWidth = 0.028f,
             .HighWidth = 0.042f,
             .X = x,
             .Layer = 2,
             .Facing = facing});
    }
}

void ModelTrimmings(MeshBuilder& mesh, const Looks& looks, const Sections& trunk) {
    const Color darker = looks.TopColor.Shaded(0.78f);
    const Patch neckline{.Low = 1.43f, .LowWidth = 0.02f, .HighWidth = 0.11f};
    // Cases start out with the trim colour, so trim pieces come first and a later Paint holds for
    // the rest of the case. The bone serves shapes that name none, such as the hood and the box on
    // the armour's back.
    mesh.Bone(IndexOf(Chest)).Paint(looks.Trim);
    switch (looks.Above) {
        case Top::Vest:
            Wrap(mesh, trunk, Hem, Hem + 0.035f);
            Sew(mesh.Paint(looks.Skin), trunk, {.Low = 1.39f, .LowWidth = 0.08f, .HighWidth = 0.13f});
            break;
        case Top::TShirt:
            Wrap(mesh, trunk, Bust, Bust + 0.06f, Cloth / 2);
            Sew(mesh.Paint(looks.Skin), trunk, neckline);
            break;
        case Top::Sweater:
            Wrap(mesh, trunk, Collar - 0.02f, Collar);
            Wrap(mesh.Paint(darker), trunk, Hem, Hem + 0.05f);
            break;
        case Top::Hoodie:
            for (const float x : {-0.035f, 0.035f})
                Sew(mesh, trunk, {.Low = 1.34f, .High = 1.48f, .LowWidth = 0.012f, .X = x});
            Sew(mesh.Paint(darker), trunk, {.Low = 1.03f, .High = 1.17f, .LowWidth = 0.17f, .HighWidth = 0.12f});
            mesh.Loft({{{0, 1.4f, -0.12f}, {0.14f, 0.06f}},
                       {{0, 1.51f, -0.07f}, {0.27f, 0.2f}},
                       {{0, 1.56f, -0.06f}, {0.22f, 0.17f}}});
            break;
        case Top::Jacket:
            // Layer 2 keeps this strip in front of the darker panel on layer 1; the layer decides
            // what is seen, not the order of the calls.
            Sew(mesh, trunk, {.LowWidth = 0.09f, .HighWidth = 0.11f, .Layer = 2});
            Sew(mesh.Paint(darker), trunk, {.Low = 1.25f, .High = 1.47f, .LowWidth = 0.1f, .HighWidth = 0.2f});
            break;
        case Top::Suit:
            // Three layers overlap here: the darker panel at 0.006, the white one at 0.012 and
            // this narrow strip at 0.018 off the trunk.
            Sew(mesh, trunk, {.Low = 1.24f, .High = 1.49f, .LowWidth = 0.042f, .HighWidth = 0.026f, .Layer = 3});
            Sew(mesh.Paint(Palette::White), trunk, {.Low = 1.24f, .LowWidth = 0.03f, .HighWidth = 0.12f, .Layer = 2});
            Sew(mesh.Paint(darker), trunk, {.Low = 1.16f, .High = 1.47f, .LowWidth = 0.02f, .HighWidth = 0.2f});
            break;
        case Top::Overalls:
            Wrap(mesh, trunk, Hem, 1.14f);
            Sew(mesh, trunk, {.Low = 1.14f, .High = 1.36f, .LowWidth = 0.18f});
            // Straps run up both front and back. In front they lie within the bib, covering 0.0525
            // to 0.0875 of its half width of 0.09, and share its layer and colour.
            for (const float facing : {1.0f, -1.0f}) {
                for (const float x : {-0.07f, 0.07f})
                    Sew(mesh, trunk, {.Low = 1.14f, .LowWidth = 0.035f, .X = x, .Facing = facing});
            }
            break;
        case Top::Uniform:
            Sew(mesh, trunk, {.Low = 1.35f, .High = 1.41f, .LowWidth = 0.025f, .HighWidth = 0.05f, .X = -0.068f});
            Sew(mesh.Paint(looks.BottomColor), trunk, {.Low = 1.22f, .LowWidth = 0.04f, .HighWidth = 0.028f});
            Wrap(mesh.Paint(Palette::Ink), trunk, Hem, Hem + 0.05f);
            break;
        case Top::Armour:
            Wrap(mesh, trunk, 1.08f, Collarbone, 0.018f);
            mesh.Paint(looks.Trim.Shaded(0.75f)).Box({0, 1.3f, -0.18f}, {0.24f, 0.26f, 0.1f});
            // The shell is padded by 0.018, so a patch on layer 1, at 0.006, would be buried.
            // Layer 6 puts these at 0.036.
            for (const float x : {-0.055f, 0.055f})
                Sew(mesh, trunk, {.Low = 1.15f, .High = 1.27f, .LowWidth = 0.08f, .X = x, .Layer = 6});
            break;
        case Top::SuperSuit:
            for (const float facing : {1.0f, -1.0f}) SewEmblem(mesh.Paint(looks.Trim), trunk, facing);
            Wrap(mesh.Paint(looks.BottomColor), trunk, Collarbone + 0.005f, Collar, Cloth / 2);
            Wrap(mesh.Paint(Palette::Gold), trunk, Hem, Hem + 0.055f, 0.01f);
            // Starts at the hem by default and ends 0.01 above the belt; layer 4 stands 0.024 off
            // the trunk, clear of the belt's padding of 0.01.
            Sew(mesh.Paint(looks.Trim), trunk, {.High = Hem + 0.065f, .LowWidth = 0.075f, .Layer = 4});
            break;
    }
}

void ModelArm(MeshBuilder& mesh, const Looks& looks, int side) {
    const float thickness = GirthOf(looks.Build).Arms;
    const float x = RestPosition(RightUpperArm).x;
    const auto ring = [&](float y, float width, HumanBone bone, float inwards = 0) {
        // Rings are 8% deeper than wide and scale with the build. The side only picks the bone, as
        // the mirroring is left to BothSides.
        return MeshBuilder::Section{{x - inwards, y, 0}, Vec2(width, width * 1.08f) * thickness, IndexOf(bone, side)};
    };
    // Two rings 0.07 apart straddle the elbow, one on each bone, so the bend falls between them.
    // The last ring moves 0.03 inwards to run into the shoulder.
    const Sections arm{ring(Wrist, 0.06f, RightLowerArm), ring(1.115f, 0.085f, RightLowerArm),
                       ring(1.185f, 0.085f, RightUpperArm), ring(1.42f, 0.112f, RightUpperArm),
                       ring(1.475f, 0.088f, RightUpperArm, 0.03f)};

    const float cuff = CuffOf(looks.Above);
    // Skin and sleeve meet at the cuff: a T-shirt gives skin from 0.89 to 1.27 and cloth above. A
    // cuff at the wrist skips the skin, and one at the collar skips the cloth.
    if (cuff > Wrist) Wrap(mesh.Paint(looks.Skin), arm, Wrist, cuff, 0);
    if (cuff < Collar) Wrap(mesh.Paint(looks.TopColor), arm, cuff, Collar);

    Color hand = looks.Skin;
    if (looks.Above == Top::SuperSuit) {
        hand = looks.Trim;
        mesh.Paint(hand).Loft({ring(Wrist - 0.002f, 0.08f, RightLowerArm), ring(1.06f, 0.112f, RightLowerArm)});
        Wrap(mesh.Paint(looks.BottomColor), arm, 1.38f, Collar, 0.014f);
    } else if (looks.Above == Top::Armour) {
        hand = Palette::Charcoal;
    }

    // The square root makes hands vary less than arms: a thickness of 1.44 gives hands 1.2 times
    // the size.
    const float size = std::sqrt(thickness);
    // Until the Pop, coordinates are measured from the wrist and scaled, so the hand grows about
    // the joint and stays attached to the arm.
    mesh.Bone(IndexOf(RightHand, side)).Paint(hand).Push({x, Wrist, 0}, {}, Vec3::One * size);
    mesh.Loft({{{-0.012f, -0.125f, 0}, {0.045f, 0.07f}},
               {{0, -0.075f, 0}, {0.062f, 0.095f}},
               {{0, 0.012f, 0}, {0.045f, 0.06f}}},
              0);
    mesh.Beam({-0.01f, -0.025f, 0.03f}, {-0.022f, -0.085f, 0.062f}, {0.026f, 0.026f}).Pop();
}

}  // namespace

// Gives the height where the sleeve ends. A top without its own case gets full sleeves, so a new
// short-sleeved one has to be listed here.
float CuffOf(Top top) {
    switch (top) {
        case Top::Vest:
            return Collar;
        case Top::TShirt:
        case Top::Uniform:
            return 1.27f;
        case Top::Overalls:
            return 1.07f;
        default:
            return Wrist;
    }
}

void ModelTop(MeshBuilder& mesh, const Looks& looks) {
    // Built once and shared with the trimmings, so that they lie on exactly the surface that is
    // drawn.
    const Sections trunk = TrunkOf(GirthOf(looks.Build));
    mesh.Paint(looks.TopColor).Loft(trunk);
    ModelTrimmings(mesh, looks, trunk);
    mesh.BothSides([&](int side) { ModelArm(mesh, looks, side); });
}

}  // namespace Content::People
