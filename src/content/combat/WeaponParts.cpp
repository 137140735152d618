/*
 * Builds weapons onto a given root object from the rows of the weapon table. `MakeGun` and
 * `MakeMeleeWeapon` first hang a model under the root, then add the weapon component, and read the
 * model's "Tip" child for the muzzle or for the length of the striking volume. The models are
 * fetched by weapon id, not built from the row passed in. A gun that launches nothing also gets a
 * tracer chosen by `Beam`, while a close weapon gets a trigger that starts switched off.
 */
#include "content/combat/WeaponParts.h"

#include "content/combat/Particles.h"
#include "content/combat/Remembered.h"
#include "content/kit/Materials.h"
#include "content/kit/Models.h"
#include "content/kit/Palette.h"
#include "content/ui_kit/Icons.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/render/LineRenderer.h"
#include "game/combat/projectiles/LaserTracer.h"
#include "game/combat/projectiles/RangeWeaponProjectile.h"
#include "game/combat/ranged/MinigunRangedWeapon.h"
#include "packages/events/FeedbackPlayer.h"

namespace Content {

using namespace Engine;
using namespace Game::Weapons;
using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::MeleeAttackState;

namespace {

constexpr float ReloadSeconds = 1.15f;  ///< As long as the clip.
constexpr float BlowSeconds = 0.55f;    ///< Every blow has landed by then.
// `MakeModel` gives these names to children of the model, and the builders below find them again
// by the same names.
constexpr const char* TipName = "Tip";
constexpr const char* BarrelsName = "Barrels";

struct BeamRow {
    Color Tint;
    float Width;    ///< Metres.
    float Seconds;  ///< For which it is seen.
    float Jitter;   ///< Metres.
    ShotSFXType Flash;
};

/// By `Beam`.
constexpr std::array<BeamRow, 4> Beams{{
    {Color::Hex(0xFFE27A), 0.02f, 0.04f, 0, ShotSFXType::Gun},
    {Color::Hex(0xFF6AD5), 0.06f, 0.09f, 0.16f, ShotSFXType::Laser},
    {Color::Hex(0xFF4A3D), 0.05f, 0.07f, 0, ShotSFXType::Laser},
    {Color::Hex(0x6DF5FF), 0.12f, 0.25f, 0.04f, ShotSFXType::AlternativeLaser},
}};

// The rows must stand in the order of the enumerators: `Beam::Rail` is the fourth, so it reads
// index 3. A new beam without a row makes `at` throw.
const BeamRow& RowOf(Beam beam) {
    return Beams.at(static_cast<std::size_t>(beam));
}

Ref<LineRenderer> BeamTemplate(Beam beam) {
    return Remembered(beam, [beam] {
        return SceneObject::CreateTemplate("Beam")->AddComponent<LineRenderer>([&](LineRenderer& line) {
            line.StartColor = RowOf(beam).Tint.WithAlpha(0.6f);
            line.EndColor = RowOf(beam).Tint;
            line.StartWidth = RowOf(beam).Width;
            // The line widens towards its end: a laser goes from 0.05 to 0.1.
            line.EndWidth = RowOf(beam).Width * 2;
        });
    });
}

void AddStreak(RangedWeapon& gun, Beam beam) {
    gun.ShotSfx = RowOf(beam).Flash;
    // Every streak but the plain bullet deals energy damage.
    gun.WeaponDamageType = beam == Beam::Bullet ? DamageType::Bullet : DamageType::Energy;
    gun.DefenceIgnorence = beam == Beam::Rail ? 1.0f : 0.0f;
    const auto tracer = gun.Object().AddComponent<LaserTracer>();
    tracer->LaserPrefab = BeamTemplate(beam);
    tracer->LifeTime = RowOf(beam).Seconds;
    tracer->LaserScatter = RowOf(beam).Jitter;
    // The beams with jitter, the blaster's and the rail's, get 1.5; the bullet's and the laser's
    // have none and get 25.
    tracer->SegmentLength = RowOf(beam).Jitter > 0 ? 1.5f : 25.0f;
}

// An id in neither table, such as one for fists, gives an empty template without a tip, so only
// callers that hold a row may count on finding the tip.
Ref<SceneObject> MakeModel(WeaponId id) {
    const GunRow* gun = FindGunRow(id);
    const MeleeRow* melee = FindMeleeRow(id);
    const auto model = SceneObject::CreateTemplate("Model");
    if (!gun && !melee) return model;

    MeshBuilder m;
    // The shape draws into `m` and returns the end point, so it has to run before `m.Build`.
    const Vec3 tip = (gun ? gun->Shape : melee->Shape)(m);
    ShowMesh(model, m.Build((gun ? gun->Listing : melee->Listing).Name), {Materials::Matte(), Materials::Glowing()});
    model->AddChild(TipName, tip);
    // The barrels turn, so they are a child of their own. Their mesh runs back from its origin,
    // which is why that origin is put on the tip.
    if (gun && gun->Kind == RangedWeaponType::Minigun) {
        MeshBuilder barrels;
        WeaponShapes::RotaryBarrels(barrels);
        AddMesh(model, BarrelsName, barrels.Build(BarrelsName), tip);
    }
    return model;
}

/// Seen from the side. A shaft leans over, to fill the wide picture.
Ref<Sprite> WeaponIcon(const WeaponListing& listing, float lean) {
    // The lean is not part of the key, so one id must always come with the same lean: 0 for guns,
    // 62 for close weapons.
    return Remembered(listing.Id, [&] {
        return ModelIcon(listing.Name, WeaponModel(listing.Id),
                         {.Width = 256, .Height = 128, .ViewAngles = {8, 262, lean}});
    });
}

void Name(Weapon& weapon, const WeaponListing& listing) {
    weapon.WeaponNameInList = listing.Id;
    weapon.Name = listing.Name;
}

// What the row launches is asked before its kind, so a row with a missile gets a launcher whatever
// its kind. Of the rest, only the minigun has a class of its own.
Ref<RangedWeapon> AddGunOfKind(Ref<SceneObject> root, const GunRow& row) {
    if (row.Launches) {
        const auto launcher = root->AddComponent<RangeWeaponProjectile>();
        Load(*launcher, *row.Launches);
        return launcher;
    }
    if (row.Kind != RangedWeaponType::Minigun) return root->AddComponent<RangedWeapon>();
    const auto rotary = root->AddComponent<MinigunRangedWeapon>();
    // The search goes through the root's children, so the model must already hang there.
    rotary->RotatedObject = root->FindDescendant(BarrelsName);
    // Turned a quarter about x, so that the axle's own y lies along the barrels, which run along
    // z.
    rotary->RotationAxisY = root->AddChild("Axle", {}, Quat::FromEuler(90, 0, 0));
    rotary->RotateToShooting = 18;
    return rotary;
}

// Any missile but the grenade shows the rocket. Guns that are neither pistols nor submachine guns,
// shotguns among them, show the rifle.
Ui::Icon AttackIcon(const GunRow& row) {
    if (row.Launches) return *row.Launches == Missile::Grenade ? Ui::Icon::Grenade : Ui::Icon::Rocket;
    return row.Family == WeaponTypes::Pistol || row.Family == WeaponTypes::SMG ? Ui::Icon::Pistol : Ui::Icon::Rifle;
}

Ref<MeleeWeapon> MakeCloseWeapon(Ref<SceneObject> root, float damage, Sound hit) {
    const auto weapon = root->AddComponent<MeleeWeapon>();
    weapon->Archetype = WeaponArchetype::Melee;
    weapon->AmmoType = AmmoTypes::None;
    weapon->WeaponDamageType = DamageType::MeleeHit;
    weapon->Damage = damage;
    weapon->SoundHit = SoundClip(hit);

    // One flash serves every hit. The callback moves it to the point it is given before playing
    // it; the other way round it would start where the last blow landed.
    const auto star = AddFlash(root, Palette::Yellow, 0.5f, 0.12f);
    weapon->hitPlayer = star->Object().AddComponent<::Events::FeedbackPlayer>();
    weapon->hitPlayer->Feedbacks = {::Events::CallFeedback([star](Vec3 at, float) {
        star->Object().SetPosition(at);
        star->Play();
    })};
    return weapon;
}

Ref<MeleeDamageTrigger> MakeTrigger(Ref<Collider> volume) {
    // Off from the start, so that a weapon merely carried past someone does not strike him.
    volume->SetEnabled(false);
    const auto trigger = volume->Object().AddComponent<MeleeDamageTrigger>();
    trigger->DamageTrigger = volume;
    return trigger;
}

}  // namespace

Ref<SceneObject> WeaponModel(WeaponId id) {
    return Remembered(id, [id] { return MakeModel(id); });
}

Color BeamColor(Beam beam) {
    return RowOf(beam).Tint;
}

// The order counts: the model goes in first, which makes it the first child and lets
// `AddGunOfKind` find the barrels. `row.Shape` only says whether there is a model; its look comes
// from the table by id, even if the caller passes a changed copy of the row.
Ref<RangedWeapon> MakeGun(Ref<SceneObject> root, const GunRow& row) {
    const auto model = row.Shape ? Instantiate(WeaponModel(row.Listing.Id), root) : nullptr;
    const auto gun = AddGunOfKind(root, row);
    Name(*gun, row.Listing);
    // The tip is given in the model's space and used as it is in the root's, so the model must
    // stay unmoved and unturned under the root.
    gun->Muzzle =
        root->AddChild(RangedWeapon::MuzzleName, model ? model->FindChild(TipName)->LocalPosition() : Vec3::Zero);
    if (model) gun->image = WeaponIcon(row.Listing, 0);
    gun->iconAttack = Ui::IconSprite(AttackIcon(row));
    gun->Type = row.Family;
    gun->RangedWeaponType = row.Kind;
    gun->AmmoType = row.Ammo;

    gun->Damage = row.Fire.Damage;
    gun->AttackDelay = row.Fire.Delay;
    gun->AmmoCartridgeCapacity = row.Fire.Magazine;
    gun->ScatterAngle = row.Fire.Scatter;
    gun->AttackDistance = row.Fire.Range;
    gun->RechargeDelay = ReloadSeconds;
    gun->ShootAlarmRange = 25;

    gun->SoundAttack = SoundClip(row.Report);
    gun->RechargeSound = SoundClip(Sound::Reload);
    // Eight pellets would sound as one very loud hit.
    if (row.Kind != RangedWeaponType::Shotgun) gun->SoundHit = SoundClip(Sound::BulletHit);
    // A launcher's streak goes unread, and this function sets neither its damage type nor its
    // flash.
    if (!row.Launches) AddStreak(*gun, row.Streak);
    return gun;
}

Ref<MeleeWeapon> MakeMeleeWeapon(Ref<SceneObject> root, const MeleeRow& row) {
    using Type = MeleeWeapon::MeleeWeaponType;
    // Metres. The volume is generous, since a swing covers much ground in one physics step.
    constexpr float Girth = 0.7f;
    constexpr float Overreach = 0.35f;

    const auto model = Instantiate(WeaponModel(row.Listing.Id), root);
    const auto weapon = MakeCloseWeapon(root, row.Damage, row.Hit);
    Name(*weapon, row.Listing);
    weapon->image = WeaponIcon(row.Listing, 62);
    weapon->iconAttack = Ui::IconSprite(Ui::Icon::Bat);

    const bool stabs = row.Move == People::HeroEvent::Stab;
    const bool chops = row.Move == People::HeroEvent::Chop;
    // Any move that is neither a stab nor a chop counts as a swing with both hands, here and for
    // the state below.
    weapon->MeleeType = stabs ? Type::Knife : chops ? Type::BattleAxe : Type::DoubleHand;
    const auto state = stabs   ? MeleeAttackState::StabRight1
                       : chops ? MeleeAttackState::BattleAxeHit1
                               : MeleeAttackState::DoubleArmHit1;
    // The volume runs from the grip to 0.35 m beyond the tip. With a tip at 0.9 m the length is
    // 1.25 and the centre 0.625, so the box spans 0 to 1.25 along the shaft.
    const float length = model->FindChild(TipName)->LocalPosition().y + Overreach;
    const auto edge = AddTriggerBox(root, "Edge", Layer::BodySensor, {0, length / 2, 0}, {Girth, length, Girth});
    weapon->MeleeAnimations = {{state, MakeTrigger(edge), BlowSeconds}};
    return weapon;
}

// Fists have no listing, so `Name` is not called and the list name keeps its default.
Ref<MeleeWeapon> MakeFists(Ref<SceneObject> root, float damage) {
    const auto fists = MakeCloseWeapon(root, damage, Sound::Punch);
    fists->Name = "Fists";
    fists->Type = WeaponTypes::None;
    fists->image = fists->iconAttack = Ui::IconSprite(Ui::Icon::Fist);
    return fists;
}

// The sphere is centred on the parent's origin and lies on the same layer as the edge of a held
// weapon.
Ref<MeleeDamageTrigger> AddLimbTrigger(Ref<SceneObject> parent, float radius) {
    return MakeTrigger(AddTriggerSphere(parent, "Strike", Layer::BodySensor, {}, radius));
}

}  // namespace Content
