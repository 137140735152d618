// Heads, with their faces, hair and hats.

#include "content/people/body/BodyParts.h"

namespace Content::People {

using namespace Engine;
using Sections = std::vector<MeshBuilder::Section>;

namespace {

constexpr float Rounding = 0.42f;
constexpr float FaceZ = 0.118f;  // The flat front of the face.
constexpr float EyeHeight = 1.705f;
constexpr float BrimHeight = 1.775f;

// Between the second and third sections the front stays at 0.118, as 0.013 + 0.21 / 2 and 0.003 +
// 0.23 / 2 agree. `FaceZ` depends on that.
const Sections Skull{{{0, 1.555f, 0.035f}, {0.12f, 0.13f}},
                     {{0, 1.615f, 0.013f}, {0.195f, 0.21f}},
                     {{0, 1.78f, 0.003f}, {0.215f, 0.23f}},
                     {{0, 1.825f, 0}, {0.14f, 0.16f}}};

/// Paints on the face. Higher layers lie over lower ones.
void Mark(MeshBuilder& mesh, Color color, Vec2 center, Vec2 size, int layer = 1) {
    // A layer is a step of 3 mm, so that marks do not fight for the same depth: layer 1 lies at z
    // 0.121 and layer 5 at 0.133.
    mesh.Paint(color).Panel({center.x, center.y, FaceZ + 0.003f * static_cast<float>(layer)}, size, Vec3::Forward);
}

void ModelFace(MeshBuilder& mesh, const Looks& looks) {
    const bool slender = looks.Build == Physique::Slender;
    const bool masked = looks.OnFace == FaceWear::HeroMask;
    mesh.Paint(looks.Skin.Shaded(0.93f))
        .TaperedBox({0, 1.675f, FaceZ + 0.008f}, {slender ? 0.026f : 0.034f, 0.045f, 0.034f}, {0.018f, 0.01f},
                    {0, -0.01f});
    const Color lips = Color::Lerp(looks.Skin.Shaded(0.55f), Palette::Red, slender ? 0.6f : 0.15f);
    // A full beard bulges to about 0.129 at the height of the mouth, so the lips move up to layer
    // 5; on layer 1 they would be buried.
    Mark(mesh, lips, {0, 1.624f}, {slender ? 0.045f : 0.058f, slender ? 0.015f : 0.01f},
         looks.Whiskers == Beard::Full ? 5 : 1);

    mesh.BothSides([&](int) {
        mesh.Paint(looks.Skin.Shaded(0.93f)).Box({0.108f, 1.69f, 0}, {0.02f, 0.055f, 0.035f});
        Mark(mesh, Palette::White, {0.042f, EyeHeight}, {0.04f, masked ? 0.022f : 0.026f}, 3);
        // A masked face has white eyes without pupils, and its brows would lie behind the mask.
        if (masked) return;
        Mark(mesh, Palette::Ink, {0.039f, EyeHeight}, {0.019f, 0.026f}, 4);
        Mark(mesh, looks.HairColor.Shaded(0.8f), {0.042f, 1.736f}, {0.046f, slender ? 0.007f : 0.012f});
    });

    mesh.Paint(looks.HairColor);
    if (looks.Whiskers == Beard::Full) {
        mesh.Loft({{{0, 1.525f, 0.06f}, {0.11f, 0.11f}},
                   {{0, 1.6f, 0.04f}, {0.205f, 0.178f}},
                   {{0, 1.655f, 0.04f}, {0.212f, 0.176f}}},
                  Rounding);
    } else if (looks.Whiskers == Beard::Moustache) {
        mesh.Box({0, 1.642f, FaceZ + 0.004f}, {0.085f, 0.018f, 0.016f});
    }
}

void ModelFaceWear(MeshBuilder& mesh, const Looks& looks) {
    switch (looks.OnFace) {
        case FaceWear::None:
            break;
        case FaceWear::Glasses:
        case FaceWear::Shades:
            mesh.BothSides([&](int) {
                mesh.Paint(Palette::Ink).Box({0.104f, EyeHeight + 0.014f, 0.045f}, {0.012f, 0.01f, 0.12f});
                if (looks.OnFace == FaceWear::Shades) {
                    // Reaches z 0.134, ahead of the pupils at 0.130, so the eyes are hidden.
                    mesh.Box({0.05f, EyeHeight, FaceZ + 0.003f}, {0.076f, 0.042f, 0.026f});
                } else {
                    // A dark panel larger than the eye, one layer under its white, leaves a rim of
                    // about 0.01 as the frame.
                    Mark(mesh, Palette::Ink, {0.044f, EyeHeight}, {0.062f, 0.046f}, 2);
                }
            });
            Mark(mesh, Palette::Ink, {0, EyeHeight + 0.012f}, {0.04f, 0.01f}, 3);
            break;
        case FaceWear::HeroMask:
            // Grown by 0.005, the band's front is at 0.123: behind the whites of the eyes at 0.127
            // and ahead of the brows' layer at 0.121.
            mesh.Paint(looks.BottomColor).Loft(Slice(Skull, EyeHeight - 0.026f, EyeHeight + 0.036f, 0.005f), Rounding);
            break;
        case FaceWear::Scarf:
            // At the mouth its front is beyond 0.1375, which hides even lips on layer 5.
            mesh.Paint(looks.Trim)
                .Loft({{{0, 1.5f, 0.075f}, {0.04f, 0.06f}},
                       {{0, 1.6f, 0.02f}, {0.205f, 0.235f}},
                       {{0, 1.675f, 0.02f}, {0.222f, 0.255f}}},
                      Rounding);
            break;
    }
}

void ModelHair(MeshBuilder& mesh, const Looks& looks) {
    const bool bareHeaded = looks.OnHead == Hat::None || looks.OnHead == Hat::Headband;
    mesh.Paint(looks.HairColor);
    if (looks.Haircut == Hair::Bald) return;
    if (looks.Haircut == Hair::Mohawk) {
        mesh.Extrusion({{0.1f, 1.79f}, {0.13f, 1.89f}, {0.03f, 1.93f}, {-0.09f, 1.9f}, {-0.17f, 1.78f}, {-0.11f, 1.7f}},
                       0.045f);
        return;
    }

    const bool hangs = looks.Haircut == Hair::Long;
    // The back of the hair is drawn under hats too; long hair starts at 1.47 instead of 1.62, down
    // by the neck.
    mesh.Loft({{{0, hangs ? 1.47f : 1.62f, hangs ? -0.075f : -0.065f}, {hangs ? 0.24f : 0.17f, hangs ? 0.13f : 0.09f}},
               {{0, 1.71f, hangs ? -0.03f : -0.052f}, {hangs ? 0.26f : 0.228f, hangs ? 0.22f : 0.145f}},
               {{0, 1.77f, -0.022f}, {0.234f, 0.21f}}},
              Rounding);
    // The crown of the hair is left out under a hat, where it could poke through.
    if (bareHeaded) {
        mesh.Loft({{{0, 1.762f, 0}, {0.236f, 0.256f}},
                   {{0, 1.81f, 0}, {0.228f, 0.25f}},
                   {{0, 1.85f, -0.005f}, {0.15f, 0.17f}}},
                  Rounding);
    }

    // With a hat on, a quiff or curls add nothing more, while a bun moves from the crown to the
    // back of the head and a ponytail stays as it is.
    if (looks.Haircut == Hair::Quiff && bareHeaded) {
        mesh.Extrusion({{0.12f, 1.775f}, {0.16f, 1.86f}, {0.07f, 1.885f}, {-0.07f, 1.84f}}, 0.13f, 0.01f);
    } else if (looks.Haircut == Hair::Curls && bareHeaded) {
        mesh.Ellipsoid({0, 1.8f, -0.035f}, {0.165f, 0.135f, 0.165f});
    } else if (looks.Haircut == Hair::Bun) {
        mesh.Sphere(bareHeaded ? Vec3(0, 1.85f, -0.1f) : Vec3(0, 1.7f, -0.15f), 0.058f, 6);
    } else if (looks.Haircut == Hair::Ponytail) {
        mesh.Loft({{{0, 1.53f, -0.18f}, {0.025f, 0.025f}},
                   {{0, 1.7f, -0.185f}, {0.08f, 0.075f}},
                   {{0, 1.8f, -0.13f}, {0.05f, 0.06f}}},
                  0);
    }
}

void Dome(MeshBuilder& mesh, float bottom, float top, float width) {
    const Vec2 size{width, width + 0.02f};
    // At 60% of its height it still has 95% of its width, and then it closes to 55%, so three
    // sections are enough to look rounded. The cap's middle one is at 1.823.
    mesh.Loft(
        {{{0, bottom, 0}, size}, {{0, Math::Lerp(bottom, top, 0.6f), 0}, size * 0.95f}, {{0, top, 0}, size * 0.55f}});
}

void Peak(MeshBuilder& mesh, float length) {
    // Centring the box at half its length makes it tilt about its back edge. `Pop` must follow, or
    // later shapes would tilt as well.
    mesh.Push({0, BrimHeight - 0.008f, 0.11f}, {8, 0, 0}).Box({0, 0, length / 2}, {0.17f, 0.014f, length}).Pop();
}

void ModelBrimmedHat(MeshBuilder& mesh, const Looks& looks, float radius, float curl) {
    const Sections crown{{{0, BrimHeight, 0}, {0.228f, 0.245f}}, {{0, 1.895f, 0}, {0.18f, 0.21f}}};
    // The inner radius of 0.11 is just inside the crown's half width of 0.114, so no gap shows
    // between brim and crown. `curl` lifts the outer edge: by 0.035 for the cowboy hat, by 0 for
    // the fedora.
    mesh.Loft(crown).Lathe({0, BrimHeight - 0.008f, 0},
                           {{0.11f, 0}, {radius, curl}, {radius, curl + 0.01f}, {0.11f, 0.014f}}, 10);
    mesh.Paint(looks.Trim).Loft(Slice(crown, BrimHeight + 0.006f, BrimHeight + 0.035f, 0.004f));
}

void ModelHat(MeshBuilder& mesh, const Looks& looks) {
    mesh.Paint(looks.HatColor);
    switch (looks.OnHead) {
        case Hat::None:
            break;
        case Hat::Cap:
            Dome(mesh, 1.76f, 1.865f, 0.242f);
            Peak(mesh, 0.13f);
            break;
        case Hat::Beanie:
            Dome(mesh, 1.78f, 1.89f, 0.24f);
            mesh.Paint(looks.HatColor.Shaded(0.8f))
                .Loft({{{0, 1.748f, 0}, {0.25f, 0.27f}}, {{0, 1.79f, 0}, {0.25f, 0.27f}}});
            break;
        case Hat::Headband:
            // A little wider than the crown of the hair, 0.24 against 0.236, so it lies over it.
            mesh.Loft({{{0, 1.745f, 0}, {0.24f, 0.262f}}, {{0, 1.782f, 0}, {0.242f, 0.264f}}}, Rounding);
            mesh.Beam({0, 1.76f, -0.13f}, {0.03f, 1.65f, -0.17f}, {0.035f, 0.01f});
            break;
        case Hat::Fedora:
            ModelBrimmedHat(mesh, looks, 0.185f, 0);
            break;
        case Hat::Cowboy:
            ModelBrimmedHat(mesh, looks, 0.25f, 0.035f);
            break;
        case Hat::PeakedCap:
            mesh.Loft({{{0, 1.762f, 0}, {0.24f, 0.258f}},
                       {{0, 1.805f, 0}, {0.236f, 0.254f}},
                       {{0, 1.85f, 0.012f}, {0.29f, 0.305f}},
                       {{0, 1.872f, 0.008f}, {0.22f, 0.24f}}});
            Peak(mesh.Paint(Palette::Ink), 0.085f);
            mesh.Paint(looks.Trim).Box({0, 1.812f, 0.14f}, {0.04f, 0.042f, 0.025f});
            break;
        case Hat::Helmet:
            Dome(mesh, 1.745f, 1.885f, 0.272f);
            // Shifted back, its lower edge spans z from -0.15 to 0.05, which covers the back of
            // the head and leaves the face open.
            mesh.Loft({{{0, 1.66f, -0.05f}, {0.275f, 0.2f}}, {{0, 1.746f, -0.04f}, {0.27f, 0.21f}}});
            break;
        case Hat::HardHat:
            Dome(mesh, 1.765f, 1.885f, 0.25f);
            mesh.Loft({{{0, 1.758f, 0.022f}, {0.285f, 0.345f}}, {{0, 1.772f, 0.02f}, {0.275f, 0.335f}}});
            break;
    }
}

}  // namespace

void ModelHead(MeshBuilder& mesh, const Looks& looks) {
    const Vec2 neck = Vec2::One * (0.1f * GirthOf(looks.Build).Arms);
    // The neck's ends follow the chest and the head, so it bends as the head turns.
    mesh.Paint(looks.Skin.Shaded(0.9f))
        .Loft({{{0, 1.47f, 0}, neck, IndexOf(HumanBone::Chest)}, {{0, 1.61f, 0}, neck, IndexOf(HumanBone::Head)}});
    // This bone stays set for the face, hair and hat, which name none, so it has to come before
    // them.
    mesh.Bone(IndexOf(HumanBone::Head)).Paint(looks.Skin).Loft(Skull, Rounding);
    ModelFace(mesh, looks);
    ModelFaceWear(mesh, looks);
    ModelHair(mesh, looks);
    ModelHat(mesh, looks);
}

}  // namespace Content::People
