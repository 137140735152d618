// The weapons of other people and of vehicles.

#include "content/combat/Remembered.h"
#include "content/combat/WeaponParts.h"
#include "content/people/Skeleton.h"
#include "game/npc/fighting/WeaponForSmartHumanoidNPC.h"

namespace Content {

using namespace Engine;
using namespace Game::Weapons;
using Game::Character::CharacterController::MeleeAttackState;
using Game::Enemy::WeaponForSmartHumanoidNPC;

namespace {

// What an enemy makes of a weapon, against what the hero does.
constexpr float DamageShare = 0.18f;
constexpr float Slowness = 3;
constexpr float ExtraScatter = 4;  ///< Degrees.

constexpr float PunchDamage = 6;

void NeverRunOut(RangedWeapon& gun) {
    gun.IsFiniteAmmo = false;
    // A fighter puts away a gun that shows no reserve.
    gun.AmmoOutOfCartridgeCount = gun.AmmoCartridgeCapacity;
}

void AddEnemyGun(Ref<SceneObject> hand, const GunRow& row, float strength) {
    const auto gun = MakeGun(hand->AddChild(row.Listing.Name), row);
    NeverRunOut(*gun);
    gun->Damage *= DamageShare * strength;
    gun->AttackDelay *= Slowness;
    gun->ScatterAngle += ExtraScatter;
    gun->RangedFireDistanceNPC = Math::Clamp(row.Fire.Range / 5, 9, 24);
}

void AddEnemyFists(const WeaponForSmartHumanoidNPC& kit, float strength) {
    constexpr float Reach = 0.45f;   ///< Metres round the hand.
    constexpr float Landing = 0.5f;  ///< Seconds.
    const auto fists = MakeFists(kit.RightHandWeaponPlaceholder->AddChild("Fists"), PunchDamage * strength);
    fists->MeleeAnimations = {
        {MeleeAttackState::PunchLeft1, AddLimbTrigger(kit.LeftHandWeaponPlaceholder, Reach), Landing},
        {MeleeAttackState::PunchRight1, AddLimbTrigger(kit.RightHandWeaponPlaceholder, Reach), Landing}};
}

Ref<WeaponForSmartHumanoidNPC> MakeKit(WeaponId id, float strength) {
    const auto root = SceneObject::CreateTemplate("Weapon kit");
    const auto kit = root->AddComponent<WeaponForSmartHumanoidNPC>();
    const Pose held = People::HeldPose();
    const auto hand = kit->RightHandWeaponPlaceholder = root->AddChild("Right hand", held.Position, held.Rotation);
    kit->LeftHandWeaponPlaceholder = root->AddChild("Left hand", held.Position, held.Rotation);

    if (const GunRow* row = FindGunRow(id)) AddEnemyGun(hand, *row, strength);
    if (const MeleeRow* row = FindMeleeRow(id)) {
        const auto weapon = MakeMeleeWeapon(hand->AddChild(row->Listing.Name), *row);
        weapon->Damage *= DamageShare * strength;
        weapon->AttackDelay = 1.4f;
    }
    AddEnemyFists(*kit, strength);
    return kit;
}

GunRow MountedRow(MountedGun kind) {
    const auto row = [](std::string name, Firing fire, Sound report, Beam beam, std::optional<Missile> missile = {}) {
        const auto sort = missile ? RangedWeaponType::RocketLauncher : RangedWeaponType::AssaultRifle;
        return GunRow{{WeaponId::None, std::move(name), {}, 0},
                      nullptr,
                      sort,
                      WeaponTypes::Heavy,
                      AmmoTypes::None,
                      fire,
                      report,
                      beam,
                      missile};
    };
    switch (kind) {
        case MountedGun::MachineGun:
            return row("Mounted gun", {30, 0.09f, 500, 1.5f, 200, 0}, Sound::MachineGun, Beam::Bullet);
        case MountedGun::PoliceGun:
            // Lighter and slower than the gun that the hero fires from his own helicopter. From 40 m up, that one
            // emptied a newcomer in the open in little more than a second; this one leaves him some twenty seconds to
            // get under a roof, into a car or at its pilot.
            return row("Police gun", {10, 0.27f, 500, 3, 200, 0}, Sound::MachineGun, Beam::Bullet);
        case MountedGun::Laser:
            return row("Mounted laser", {45, 0.14f, 500, 0.3f, 200, 0}, Sound::Laser, Beam::Laser);
        case MountedGun::Cannon:
            return row("Cannon", {600, 1.4f, 1, 0, 300, 0}, Sound::Cannon, Beam::Bullet, Missile::Shell);
        case MountedGun::PoliceCannon:
            // The police send their tank at one star as at five. With the cannon of the hero's own tank, its first
            // shell killed a newcomer on the spot; this one leaves him time to get out of its way behind a building.
            return row("Police cannon", {80, 3, 1, 0, 300, 0}, Sound::Cannon, Beam::Bullet, Missile::PoliceShell);
        case MountedGun::Rockets:
            return row("Rocket pod", {250, 0.6f, 4, 0, 300, 0}, Sound::RocketLaunch, Beam::Bullet, Missile::Rocket);
        case MountedGun::HomingRockets:
            break;
    }
    return row("Homing pod", {250, 0.5f, 4, 0, 300, 0}, Sound::RocketLaunch, Beam::Bullet, Missile::HomingRocket);
}

}  // namespace

Ref<WeaponForSmartHumanoidNPC> EnemyKit(WeaponId id, float strength) {
    return Remembered(std::pair(id, strength), [=] { return MakeKit(id, strength); });
}

Ref<RangedWeapon> MountedGunTemplate(MountedGun kind) {
    return Remembered(kind, [kind] {
        const GunRow row = MountedRow(kind);
        const auto gun = MakeGun(SceneObject::CreateTemplate(row.Listing.Name), row);
        NeverRunOut(*gun);
        gun->ammoInCartridgeCount = gun->AmmoCartridgeCapacity;
        gun->scaleImpact = 1.6f;
        return gun;
    });
}

Ref<RangedWeapon> AddMountedGun(Ref<SceneObject> parent, MountedGun kind, Vec3 muzzle) {
    const auto gun = Instantiate(MountedGunTemplate(kind), parent);
    gun->Object().SetLocalPosition(muzzle);
    return gun;
}

}  // namespace Content
