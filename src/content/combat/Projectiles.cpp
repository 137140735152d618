/*
 * Builds the projectile templates and loads launchers with them. Load fetches the template of a
 * missile, which MakeMissile builds at the first request, and copies speed and lob from the same
 * row into the launcher. MakeMissile lets AddFlight choose how the missile flies, then sets the
 * blast and trail in the same way for all kinds. Rows are found by the enum's value, so table and
 * enum must keep the same order.
 */
#include "content/combat/Projectiles.h"

#include "content/combat/Effects.h"
#include "content/combat/Remembered.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Models.h"
#include "content/kit/Palette.h"
#include "content/world/WorldLayers.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/TrailRenderer.h"
#include "game/combat/projectiles/EffectAreaProjectile.h"
#include "game/combat/projectiles/HomingProjectile.h"
#include "game/combat/projectiles/RangeWeaponProjectile.h"
#include "game/combat/visuals/DelayedDisableObject.h"

namespace Content {

using namespace Engine;
using namespace Game::Weapons;

namespace {

constexpr float Calibre = 0.07f;    ///< Metres of radius.
constexpr float LongestFlight = 8;  ///< Seconds, after which one that has met nothing is taken back.

struct MissileRow {
    const char* Name;
    Color Nose;
    bool Powered;  ///< Flies level, on a flame.
    float Speed;   ///< Metres per second.
    // A grenade's 0.08 of 32 adds 2.56 metres per second. The powered ones have 0, as they fly
    // level.
    float Lob;     ///< The share of the speed that is added upwards.
    float Damage;
    float Range;  ///< Metres.
    float Force;
};

/// By `Missile`.
constexpr std::array<MissileRow, 6> Rows{{
    {"Grenade", Palette::Yellow, false, 32, 0.08f, 170, 6, 750},
    {"Rocket", Palette::Red, true, 42, 0, 300, 8, 1100},
    {"Fire rocket", Palette::Orange, true, 38, 0, 150, 6, 800},
    {"Shell", Palette::Gold, false, 110, 0.015f, 420, 8, 1300},
    {"Homing rocket", Palette::SkyBlue, true, 30, 0, 200, 6, 800},
    {"Police shell", Palette::Gold, false, 110, 0.015f, 60, 6, 700},
}};

const MissileRow& RowOf(Missile missile) {
    // `at` throws for a value outside the table, where plain indexing would read past its end.
    return Rows.at(static_cast<std::size_t>(missile));
}

Ref<Mesh> MissileMesh(const MissileRow& row) {
    // The origin lies where nose and body meet, with the nose towards +z. A powered missile has a
    // longer body and two crossed plates as fins.
    const float tail = row.Powered ? -0.4f : -0.1f;
    MeshBuilder m;
    m.Paint(row.Nose).Cone({}, {0, 0, 0.16f}, Calibre, 0.015f);
    m.Paint(Palette::Slate).Cone({0, 0, tail}, {}, Calibre * 0.6f, Calibre);
    if (row.Powered) m.Box({0, 0, tail}, {0.22f, 0.01f, 0.1f}).Box({0, 0, tail}, {0.01f, 0.22f, 0.1f});
    return m.Build(row.Name);
}

// Expects the SphereCollider to be on the root already, so MakeMissile adds that first. A kind not
// named here flies as a plain BallisticProjectile.
Ref<Projectile> AddFlight(Ref<SceneObject> root, Missile missile) {
    if (missile == Missile::HomingRocket) {
        root->GetComponent<SphereCollider>()->SetEnabled(false);
        const auto homing = root->AddComponent<HomingProjectile>();
        homing->FirstPoint = {0, 2.5f, 4};
        // The homing flight is given its speed here, besides the one that Load writes to the
        // launcher.
        homing->Speed = RowOf(missile).Speed;
        return homing;
    }
    if (missile != Missile::FireRocket) return root->AddComponent<BallisticProjectile>();
    const auto incendiary = root->AddComponent<EffectAreaProjectile>();
    incendiary->AreaEffectPrefab = BurningGroundTemplate();
    incendiary->GroundLayers = Mask::Scenery;
    incendiary->ReturnToPoolDelay = 2.5f;
    return incendiary;
}

Ref<SceneObject> MakeMissile(Missile missile) {
    const MissileRow& row = RowOf(missile);
    const auto root = SceneObject::CreateTemplate(row.Name);
    ShowMesh(root, MissileMesh(row));
    // Starts 5 cm behind the tail at -0.4, and is turned round so that the jet points backwards.
    if (row.Powered) AddPlume(root, Plume::Jet, {0, 0, -0.45f}, 0.8f)->Object().SetLocalRotation(Quat::FromYaw(180));
    root->AddComponent<SphereCollider>()->SetRadius(Calibre * 1.5f);
    // Without gravity a powered missile keeps its height; the others drop along an arc.
    root->AddComponent<RigidBody>()->SetUsesGravity(!row.Powered);
    root->AddComponent<Game::Particles::DelayedDisableObject>([](auto& timer) {
        timer.Delay = LongestFlight;
        timer.returnPool = true;
    });

    const auto projectile = AddFlight(root, missile);
    projectile->ExplosionPrefab = ExplosionTemplate(Blast::Projectile);
    projectile->ExplosionDamage = row.Damage;
    projectile->ExplosionRange = row.Range;
    projectile->ExplosionForce = row.Force;
    projectile->Trail = root->AddChild("Trail")->AddComponent<TrailRenderer>([&](TrailRenderer& trail) {
        trail.Spacing = 1;
        trail.StartWidth = 0.1f;
        trail.EndWidth = row.Powered ? 0.6f : 0.15f;
        trail.StartColor = Palette::White.WithAlpha(0.8f);
    });
    return root;
}

}  // namespace

void Load(RangeWeaponProjectile& launcher, Missile missile) {
    // Launchers with the same missile share one template, so a change to it reaches them all.
    // Speed and lob are written to each launcher by itself.
    launcher.Projectile = Remembered(missile, [missile] { return MakeMissile(missile); });
    launcher.ProjectileSpeedRate = RowOf(missile).Speed;
    launcher.CurveRate = RowOf(missile).Lob;
    launcher.WeaponDamageType = Game::Character::CharacterController::DamageType::Explosion;
}

}  // namespace Content
