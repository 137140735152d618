#include "content/economy/SupplyModels.h"

#include "content/kit/Materials.h"
#include "content/kit/Models.h"
#include "content/kit/Palette.h"
#include "content/kit/Polygon.h"

namespace Content {

using namespace Engine;

namespace {

constexpr Vec3 BoxSize{0.42f, 0.32f, 0.14f};
constexpr float PlateHeight = 0.5f;

Ref<SceneObject> Standing(const std::string& name, const MeshBuilder& mesh, MaterialList materials = {}) {
    const auto root = SceneObject::CreateTemplate(name);
    ShowMesh(root, mesh.Build(name), std::move(materials));
    return root;
}

}  // namespace

MeshBuilder FirstAidBox(float size) {
    MeshBuilder m;
    m.Push({}, {}, Vec3::One * size).Paint(Palette::White).BevelledBox({}, BoxSize, 0.03f);
    m.Paint(Palette::Green).Box({}, {0.22f, 0.07f, 0.15f}).Box({}, {0.07f, 0.22f, 0.15f});
    // The handle on top.
    m.Paint(Palette::Slate).Beam({-0.08f, BoxSize.y / 2, 0}, {-0.08f, BoxSize.y / 2 + 0.04f, 0}, {0.025f, 0.03f});
    m.Beam({0.08f, BoxSize.y / 2, 0}, {0.08f, BoxSize.y / 2 + 0.04f, 0}, {0.025f, 0.03f});
    m.Beam({-0.09f, BoxSize.y / 2 + 0.05f, 0}, {0.09f, BoxSize.y / 2 + 0.05f, 0}, {0.025f, 0.03f}).Pop();
    return m;
}

MeshBuilder ArmourPlate() {
    MeshBuilder m;
    // The outline is drawn side on, so it is turned to face along z.
    m.Push({}, {0, 90, 0}).Paint(Palette::Blue);
    m.Extrusion({{0, -0.26f}, {0.2f, -0.06f}, {0.2f, 0.18f}, {0, 0.24f}, {-0.2f, 0.18f}, {-0.2f, -0.06f}}, 0.08f);
    m.Paint(Palette::SkyBlue)
        .Extrusion({{0, -0.18f}, {0.13f, -0.04f}, {0.13f, 0.13f}, {0, 0.17f}, {-0.13f, 0.13f}, {-0.13f, -0.04f}}, 0.1f);
    m.Pop();
    return m;
}

Ref<SceneObject> FirstAidModel() {
    MeshBuilder m;
    m.Push({0, BoxSize.y / 2, 0}).Append(FirstAidBox(1).Data()).Pop();
    return Standing("Health kit on show", m);
}

Ref<SceneObject> ArmourPlateModel() {
    MeshBuilder m;
    // Leaning back a little on its stand, as it would against a wall.
    m.Paint(Palette::Steel).Box({0, 0.015f, 0.04f}, {0.32f, 0.03f, 0.14f});
    m.Push({0, PlateHeight / 2 + 0.03f, 0}, {-10, 0, 0}).Append(ArmourPlate().Data()).Pop();
    return Standing("Armour plate on show", m);
}

Ref<SceneObject> SurvivalPackModel() {
    constexpr Vec3 Crate{0.74f, 0.2f, 0.42f};
    MeshBuilder m;
    // Boxes at the back, plates in front, each row rising over the crate's rim.
    for (const float x : {-0.23f, 0.0f, 0.23f}) {
        m.Push({x, 0.22f, 0.09f}, {-8, 0, 0}, Vec3::One * 0.5f).Append(ArmourPlate().Data()).Pop();
        m.Push({x, 0.3f, -0.11f}).Append(FirstAidBox(0.55f).Data()).Pop();
    }
    m.Paint(Palette::Wood).Block({0, 0, 0}, {Crate.x, 0.03f, Crate.z});
    for (const float side : {-1.0f, 1.0f}) {
        m.Box({0, Crate.y / 2, side * Crate.z / 2}, {Crate.x, Crate.y, 0.03f});
        m.Box({side * Crate.x / 2, Crate.y / 2, 0}, {0.03f, Crate.y, Crate.z});
    }
    // A band of webbing round it.
    m.Paint(Palette::Olive).Box({0, Crate.y * 0.55f, 0}, {Crate.x + 0.02f, 0.06f, Crate.z + 0.02f});
    return Standing("Survival pack on show", m);
}

Ref<SceneObject> IronSkinModel() {
    MeshBuilder m;
    m.Paint(Palette::Steel).Lathe({}, {{0.09f, 0}, {0.11f, 0.03f}, {0.11f, 0.2f}, {0.05f, 0.27f}, {0.04f, 0.32f}}, 12);
    m.Paint(Palette::Charcoal).Cylinder({0, 0.31f, 0}, {0, 0.37f, 0}, 0.05f, 12);
    // A glowing star on either side, so that it shows as it turns.
    m.SubMesh(1).Paint(Palette::Gold);
    for (const float side : {-1.0f, 1.0f})
        m.Push({0, 0.13f, side * 0.11f}, {0, 90, 0}).Extrusion(Polygon::Star(0.065f, 0.065f * 0.42f, 5), 0.02f).Pop();
    return Standing("Iron skin on show", m, {Materials::Glossy(), Materials::Glowing()});
}

}  // namespace Content
