/*
 * Builds the hero's weapon templates and fits out the holder that carries his weapons.
 * WeaponTemplate looks an id up among the guns and then among the melee weapons, and keeps the
 * result, so that an id is built once. Guns get arm poses, a reload and recoil on top of what
 * MakeGun gives; melee weapons have their swing and hit trigger tied to a controller. ArmHero lays
 * out the slots and puts the fists, which are built on the hero himself, into the first.
 */
#include "content/combat/HeroWeapons.h"

#include "content/combat/Remembered.h"
#include "content/combat/WeaponParts.h"
#include "content/foundation/SoundSources.h"
#include "content/people/Clips.h"
#include "content/people/Graphs.h"
#include "content/people/Skeleton.h"
#include "content/world/WorldLayers.h"
#include "engine/physics/Collider.h"
#include "game/combat/animation/KrWeaponAnimation.h"
#include "game/combat/melee/KrCombatNode.h"
#include "game/combat/melee/KrFighting.h"
#include "game/combat/melee/Kr_MeleeWeaponController.h"
#include "game/foundation/audio/PointSoundManager.h"
#include "game/player/animation/AnimationClipPlay.h"
#include "game/player/animation/KinexBlendSpaceAnimation.h"
#include "game/player/animation/KinexEventPlay.h"
#include "packages/events/FeedbackPlayer.h"
#include "packages/virtual_camera/ImpulseSource.h"

namespace Content {

using namespace Engine;
using namespace Game::Weapons;
using Game::Character::CharacterController::MeleeAttackState;
using Motion::UserTags;
using People::Hold;

namespace {

constexpr float FistDamage = 25;

Kr::Scripts::KinexBlendSpaceAnimation ArmsPose(Ref<BlendSpace> space) {
    Kr::Scripts::KinexBlendSpaceAnimation pose;
    // Limits the pose to the upper body, so that it does not take over the legs.
    pose.mask = People::UpperBodyMask();
    pose.blendSpace = space;
    return pose;
}

// Needs a gun whose first child already exists, because the left hand's mark is hung there.
void AddHolding(RangedWeapon& gun, Hold hold) {
    const Ref<BlendSpace> aiming = People::AimSpace(hold);
    gun.weightOfWeapon = People::HeroHoldWeight(hold);
    gun.movementAnimation = ArmsPose(People::CarrySpace(hold));
    gun.movementAimingAnimation = ArmsPose(aiming);
    // The end of a reload lowers the gun; this raises it again when the firing goes on.
    gun.shooting = ArmsPose(aiming);
    Kr::Scripts::AnimationClipPlay reloading;
    reloading.mask = People::UpperBodyMask();
    reloading.clip = People::Clip("Reload");
    gun.reload = reloading;

    const Pose support = People::LeftHandGrip(hold);
    // Moving and attacking share one mark. As a child of the gun's first child it follows that
    // part, not just the root.
    gun.leftHandMove = gun.leftHandAttack =
        gun.Object().Child(0)->AddChild("Idle_LH", support.Position, support.Rotation);
    gun.Object().AddChild("Aim");
    gun.Object().AddChild("Idle");
}

void AddRecoil(RangedWeapon& gun, float kick) {
    constexpr float ShakePerDegree = 0.04f;  ///< Metres.
    const auto recoil = gun.Object().AddComponent<Kr::Scripts::KrWeaponAnimation>();
    recoil->cameraShake = gun.Object().AddComponent<VirtualCameras::ImpulseSource>();
    // A kick of 2 shakes the camera by 0.08 metres.
    recoil->shakeFactor = kick * ShakePerDegree;
    // Up is a negative pitch. The sideways pulls cancel out.
    recoil->recoilPattern = {{0.3f, -1}, {-0.5f, -0.8f}, {0.5f, -1}, {-0.3f, -0.9f}};
    // Reads `durationRecoil` as it stands, so a change to it has to come before this line. The
    // kick is spread over that time: 2 over 0.1 seconds gives a factor of 20.
    recoil->factor = Vec2::One * (kick / recoil->durationRecoil);
}

Ref<Weapon> MakeHeroGun(const GunRow& row) {
    const auto gun = MakeGun(SceneObject::CreateTemplate(row.Listing.Name), row);
    AddHolding(*gun, HoldOf(row));
    AddRecoil(*gun, row.Fire.Kick);
    // A launcher of one round is loaded again without another press.
    gun->checkRechargeAfterAttack = row.Fire.Magazine == 1;
    gun->durationAttack = row.Fire.Delay;
    return gun;
}

Ref<Weapon> MakeHeroMeleeWeapon(const MeleeRow& row) {
    const auto root = SceneObject::CreateTemplate(row.Listing.Name);
    const auto weapon = MakeMeleeWeapon(root, row);
    // The list must not be empty, so MakeMeleeWeapon has to have added its move by now. The
    // reference points into the weapon's own list, and adding moves while it is in use could leave
    // it dangling.
    const MeleeWeapon::MeleeAnim& move = weapon->MeleeAnimations.front();

    Kr::Scripts::KinexEventPlay swing;
    swing.attackEvent = People::HeroEventDefinition(row.Move);
    const auto controller = root->AddComponent<Kr::Sc::Kr_MeleeWeaponController>();
    // The controller gets the same state and trigger as the weapon's own move, so that swing and
    // hit stay matched.
    controller->attackAnimation = {swing, move.AnimationState};
    controller->damageEventObject = {{UserTags::Weapon, move.DamageTrigger->Object()}};

    // Held fire asks for an attack every frame, so the sound goes with the swing and is not the weapon's own.
    weapon->attackPlayer = root->AddComponent<::Events::FeedbackPlayer>();
    weapon->attackPlayer->Feedbacks = {::Events::CallFeedback([](Vec3 at, float) {
        Game::GlobalComponent::PointSoundManager::Instance()->Play3DSoundOnPoint(at, SoundClip(Sound::Swing));
    })};
    return weapon;
}

// Enters each limb twice with one trigger: in the fists under its move, and in KrFighting under
// its tag. Both lists are appended to, so this is for one call per hero.
Ref<Weapon> AddFistsAndFeet(SceneObject& hero, Ref<SceneObject> hand) {
    struct Limb {
        HumanBone Bone;
        UserTags Tag;
        MeleeAttackState State;
    };
    constexpr Limb Limbs[] = {{HumanBone::LeftHand, UserTags::LeftHand, MeleeAttackState::PunchLeft1},
                              {HumanBone::RightHand, UserTags::RightHand, MeleeAttackState::PunchRight1},
                              {HumanBone::LeftFoot, UserTags::LeftFoot, MeleeAttackState::HighKickLeft1},
                              {HumanBone::RightFoot, UserTags::RightFoot, MeleeAttackState::HighKickRight1}};
    constexpr float Reach = 0.35f;  ///< Metres round the limb.

    const auto fists = MakeFists(hand->AddChild("Fists"), FistDamage);
    const auto fighting = hero.GetOrAddComponent<Kr::Scripts::KrFighting>();
    fighting->maskHit = LayerMask::Of({Layer::Character});
    fighting->normalAttack = People::HeroEventDefinition(People::HeroEvent::Strike);
    for (const Limb& limb : Limbs) {
        const auto trigger = AddLimbTrigger(hero, Reach);
        // The node ties the trigger to the bone of its limb.
        trigger->Object().AddComponent<Kr::Scripts::KrCombatNode>()->bone = limb.Bone;
        fists->MeleeAnimations.push_back({limb.State, trigger});
        fighting->damageEventObject.push_back({limb.Tag, trigger->Object()});
    }
    return fists;
}

}  // namespace

// Gives null for an id found in neither table, and that answer is remembered like any other.
// Callers with the same id share one template, so a change made to it reaches them all.
Ref<Weapon> WeaponTemplate(WeaponId id) {
    return Remembered(id, [id]() -> Ref<Weapon> {
        if (const GunRow* row = FindGunRow(id)) return MakeHeroGun(*row);
        if (const MeleeRow* row = FindMeleeRow(id)) return MakeHeroMeleeWeapon(*row);
        return nullptr;
    });
}

// The hero must already have a descendant called "WeaponsPlaceholder", since the fists are added
// beneath it. Slots that the holder had before are dropped.
void ArmHero(Ref<WeaponController> holder) {
    using enum WeaponSlotTypes;
    SceneObject& hero = holder->Object();
    const auto hand = hero.FindDescendant("WeaponsPlaceholder");

    std::vector<WeaponSlot>& slots = holder->WeaponSet.Slots;
    slots.clear();
    // The second spare slot is sold: the catalogue names what opens it.
    for (const WeaponSlotTypes kind : {None, Melee, Additional, Main, Heavy, Universal, Universal}) {
        // Makes seven entries: None for the fists, then the six for weapons. The order is fixed
        // here, and the fists below rely on None being first.
        slots.emplace_back().WeaponSlotType = kind;
        slots.back().Placeholder = hand;
    }
    // Prefab and instance are the same object, because the fists are made in place on this hero
    // and not copied from a template.
    slots.front().WeaponPrefab = slots.front().WeaponInstance = AddFistsAndFeet(hero, hand);
    holder->AudioSource = AddWorldSound(hero.AddChild("Weapon sound", Vec3::Up), 0.8f);
}

}  // namespace Content
