/*
 * Lists the kinds of ammunition with their names and colours, and builds from a row a box with
 * three rounds on top and an icon of that model. The listing feeds the rest: `AmmoModel` looks a
 * type up in it, `MakeAmmoModel` shapes the box and calls `AddRound` for what stands in it, and
 * `AmmoIcon` asks `AmmoModel` in turn. A new type needs a row, and a case in `AddRound` only if
 * the default cartridge does not suit it.
 */
#include "content/combat/Remembered.h"
#include "content/combat/Weapons.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Models.h"
#include "content/kit/Palette.h"

namespace Content {

using namespace Engine;
using Game::Weapons::AmmoTypes;

namespace {

constexpr float BoxHeight = 0.16f;

/// One of the rounds that stand in the box.
void AddRound(MeshBuilder& m, Vec3 foot, const AmmoListing& ammo) {
    using enum AmmoTypes;
    const auto up = [&](float height) { return foot + Vec3::Up * height; };
    switch (ammo.Type) {
        case Battery:
        case HVBattery:
            m.Paint(ammo.Tint).Cylinder(foot, up(0.14f), 0.045f);
            m.Paint(Palette::Silver).Cylinder(up(0.14f), up(0.165f), 0.02f);
            break;
        case cal12:
            m.Paint(ammo.Tint).Cylinder(foot, up(0.11f), 0.04f);
            m.Paint(Palette::Gold).Cylinder(up(0.11f), up(0.15f), 0.044f);
            break;
        case Rocket:
        case HomingRocket:
        case Grenade: {
            // The tip scales with the body: a rocket ends at 0.17 * 1.5 + 0.04 = 0.295 m above its
            // foot, a grenade at 0.13 m.
            const float neck = ammo.Type == Grenade ? 0.06f : 0.17f;
            m.Paint(Palette::Slate).Cone(foot, up(neck), 0.03f, 0.052f);
            m.Paint(ammo.Tint).Cone(up(neck), up(neck * 1.5f + 0.04f), 0.052f, 0.012f);
            break;
        }
        default: {
            // Types without a case of their own land here. With its bullet, the short cartridge is
            // 0.15 m tall and the long one 0.21 m.
            const float neck = ammo.Type == mm9 || ammo.Type == Magnum357 ? 0.08f : 0.14f;
            m.Paint(Palette::Gold).Cylinder(foot, up(neck), 0.032f);
            m.Paint(Palette::Brick).Cone(up(neck), up(neck + 0.07f), 0.03f, 0.008f);
        }
    }
}

Ref<SceneObject> MakeAmmoModel(const AmmoListing& ammo) {
    MeshBuilder m;
    m.Paint(Palette::Olive).BevelledBox({0, BoxHeight / 2, 0}, {0.4f, BoxHeight, 0.18f}, 0.015f);
    // The band is 6 mm wider and deeper than the box, so it stands 3 mm proud on each side; flush
    // faces would flicker.
    m.Paint(ammo.Tint).Box({0, BoxHeight / 2, 0}, {0.406f, BoxHeight * 0.4f, 0.186f});
    for (const float x : {-0.12f, 0.0f, 0.12f}) AddRound(m, {x, BoxHeight, 0}, ammo);
    const auto root = SceneObject::CreateTemplate(ammo.Name);
    ShowMesh(root, m.Build(ammo.Name));
    return root;
}

}  // namespace

const std::vector<AmmoListing>& AmmoListings() {
    using enum AmmoTypes;
    static const std::vector<AmmoListing> listings{
        {mm9, "Pistol Rounds", 120, 60, Palette::Yellow},        {Magnum357, "Heavy Rounds", 48, 90, Palette::Orange},
        {NATO556mm, "Carbine Rounds", 240, 180, Palette::Lime},  {mm762, "Rifle Rounds", 180, 150, Palette::Cream},
        {cal12, "Shotgun Shells", 40, 100, Palette::Red},        {Rocket, "Rockets", 8, 500, Palette::Red},
        {HomingRocket, "Fire Rockets", 9, 700, Palette::Orange}, {Grenade, "Grenades", 12, 400, Palette::Yellow},
        {Battery, "Power Cells", 160, 300, Palette::Pink},       {HVBattery, "Rail Cells", 16, 450, Palette::SkyBlue},
    };
    return listings;
}

// Gives null for a type that has no row in the listing.
Ref<SceneObject> AmmoModel(AmmoTypes type) {
    return Remembered(type, [type] {
        const auto found = std::ranges::find(AmmoListings(), type, &AmmoListing::Type);
        return found == AmmoListings().end() ? nullptr : MakeAmmoModel(*found);
    });
}

// The type must have a row in the listing, as the icon takes its name from the model.
Ref<Sprite> AmmoIcon(AmmoTypes type) {
    return Remembered(type, [type] { return ModelIcon(AmmoModel(type)->Name(), AmmoModel(type)); });
}

}  // namespace Content
