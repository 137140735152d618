/*
 * Takes an entity from a hit to its death and back to life. OnHit lowers the damage by the
 * defence, records the hit, drains armour or health and calls OnDie when health is used up. OnDie
 * sets Dead before it tells the manager, the listeners, the quest hub and the event bus.
 * Initialization and Resurrect clear that flag again.
 */
#include "game/player/damage/HitEntity.h"

#include "engine/core/Time.h"
#include "game/combat/shots/BloodHitEffect.h"
#include "game/combat/shots/SparksHitEffect.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/economy/equipment/BodyArmorManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/npc/factions/EntityManager.h"
#include "game/player/damage/KillEvent.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/player/progress/AddExpEvent.h"
#include "game/quests/hub/GameEventManager.h"
#include "packages/events/Bus.h"
#include "packages/quests/Messages.h"
#include "packages/quests/QuestGiver.h"
#include "packages/quests/QuestIndicator.h"

using namespace Engine;
using Game::Character::Extras::EntityManager;
using Game::GlobalComponent::Qwest::GameEventManager;
using Kr::Scripts::GlobalVariables;
using Prefabs::Effects::PowerShield::BodyArmorManager;

namespace Game::Character::CharacterController {
namespace {

constexpr int DefenceCapacity = 10;
constexpr float DeadHitGrace = 1.0f;  ///< Seconds for which a fresh corpse ignores hits.
constexpr float KillExperience = 25.0f;

bool IsInvulnerableForTests(const HitEntity& entity) {
    const auto globals = GlobalVariables::Instance();
    return globals && globals->TestMode && dynamic_cast<const Kr::Scripts::KrCharacter*>(&entity);
}

/// The armour that shields this entity, if it is the hero and has any left.
Ref<BodyArmorManager> ArmourOf(const HitEntity& entity) {
    const auto interactions = PlayerInteractionsManager::Instance();
    if (!interactions || interactions->Player() != entity) return nullptr;
    const auto armour = BodyArmorManager::Instance();
    // Used-up armour counts as none, so the next hit goes to health.
    return armour && armour->BodyArmor.Current > 0 ? armour : nullptr;
}

}  // namespace

void HitEntity::WhenAwake() {
    Defence.Init(DefenceCapacity);
}

std::string HitEntity::id() const {
    const auto giver = GetComponent<::Quests::QuestGiver>();
    // On a quest giver the giver's own Id takes precedence over _id.
    return giver ? giver->Id : _id;
}

int HitEntity::InstanceID() const {
    return Object().InstanceId();
}

Vec3 HitEntity::NPCShootVectorOffset() const {
    return Object().DirectionToWorld(NpcShootVectorOffset);
}

void HitEntity::Initialization(bool setUpHealth, bool registerInManager) {
    Dead = false;
    // An entity that is used again must time its next death afresh.
    invalidDamge = false;
    if (setUpHealth) Health->Setup();
    if (registerInManager) EntityManager::Instance()->Register(this);
    lastDamageType = DamageType::Instant;
    AttachQuestIndicator();
}

void HitEntity::AttachQuestIndicator() {
    // Returning early when an indicator is known keeps repeated initialization from creating a
    // second one. A manager found among the children is preferred to a new instance.
    if (QuestIndicatorManager || !GetComponent<::Quests::QuestGiver>()) return;
    QuestIndicatorManager = GetComponentInChildren<::Quests::IndicatorManager>();
    if (!QuestIndicatorManager) {
        QuestIndicatorManager = Instantiate(GlobalVariables::Instance()->questIndicatorManagerPrefab, Object());
    }
}

void HitEntity::Drowning(float /*waterHeight*/, float /*drowningDamageCounter*/) {}

// Does nothing for the living, so the event marks a real return from death. Listeners find health
// already restored.
void HitEntity::Resurrect(bool registerInManager) {
    if (!Dead) return;
    Health->Setup();
    Dead = false;
    if (registerInManager) EntityManager::Instance()->Register(this);
    ResurrectedEvent.Raise();
}

void HitEntity::Die() {
    Die(nullptr);
}

void HitEntity::Die(Ref<HitEntity> killer) {
    // Killing is an ordinary hit, so defence and armour apply. Doubling leaves a margin where
    // health takes it: with 40 health and an Instant defence of 0.5, 80 becomes 40, which is still
    // enough.
    OnHit(DamageType::Instant, killer, Health->Current * 2, Vec3::Zero, Vec3::Zero);
}

void HitEntity::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                      float defenceReduction) {
    if (IsInvulnerableForTests(*this)) return;
    if (Dead && !WakesFromDeath()) return;

    // The reduction eats into the absorbed share but cannot turn it negative. With defence 0.5,
    // reduction 0.2 and damage 100 the share is 0.3 and 70 remain; with reduction 0.8 all 100
    // remain.
    const float absorbedShare = std::max(0.0f, Defence.GetValue(damageType) - defenceReduction);
    damage -= absorbedShare * damage;
    lastHitVector = std::isnan(hitVector.x) ? Vec3::Zero : hitVector;
    lastDamage = damage;
    // Recorded before any damage is dealt, because OnDie reads it to name the killer.
    lastHitOwner = owner;
    lastDamageType = damageType;

    // An immortal entity still records the hit and shows its effect, but loses nothing and raises
    // no events.
    if (!Immortal) {
        TakeDamage(damageType, damage);
        OnHitEvent.Raise(owner);
        if (Health->Current <= 0) OnDie();
        DamageEvent.Raise(damage, owner);
    }
    SpecifficEffect(hitPos);
}

// Something that is still being hit well after its death was never cleared away, so it gets to die again.
bool HitEntity::WakesFromDeath() {
    // The clock starts with the first hit on the corpse, not with the death. If that comes at
    // 10.0, a hit at 10.9 is ignored and one at 11.2 clears Dead and counts in full.
    if (!invalidDamge) {
        invalidDamge = true;
        invalidDamageTime = Time::Now();
    }
    if (Time::Now() - invalidDamageTime > DeadHitGrace) Dead = false;
    return !Dead;
}

void HitEntity::TakeDamage(DamageType damageType, float damage) {
    // Water goes past the armour. Any other hit is taken by the armour alone: with 5 left and 30
    // damage, health is not touched.
    const auto armour = damageType == DamageType::Water ? nullptr : ArmourOf(*this);
    if (armour) {
        armour->Change(-damage);
    } else {
        Health->Change(-damage);
    }
}

void HitEntity::SpecifficEffect(Vec3 hitPos) {
    if (HitEffect == HitEffectType::Blood) {
        if (const auto blood = Extras::BloodHitEffect::Instance()) blood->Emit(hitPos);
    } else if (const auto sparks = Extras::SparksHitEffect::Instance()) {
        sparks->Emit(hitPos);
    }
}

bool HitEntity::OnHealthPickUp(float hp) {
    if (!Dead && Health->Max > Health->Current) Health->Change(hp);
    return false;
}

void HitEntity::OnDieEventCaller() {
    OnDie();
}

void HitEntity::OnDie() {
    // With Dead set before the first notification, a listener that leads back here returns at
    // once, and the death is announced only once.
    if (Dead) return;
    Dead = true;
    EntityManager::Instance()->OnDeath(this);
    DiedEvent.Raise();
    _onDieEvent.Raise(this);

    if (const auto hub = GameEventManager::Instance())
        hub->Event->NpcKilledEvent(Object().Position(), Faction, this, lastHitOwner);
    // A death without a hit of its own, as through OnDieEventCaller, is credited to whoever hit
    // last.
    if (lastHitOwner && lastHitOwner == GlobalVariables::Instance()->MainCharacter()) {
        ::Events::Bus::Raise(AddExpEvent{KillExperience, false});
    }
    ::Events::Bus::Raise(KillEvent{this, lastHitOwner});
    ::Quests::Messages::Send(Object(), "Kill", id());
}

void HitEntity::ResetRotation() {
    // Only the yaw survives: angles of (20, 90, 5) become (0, 90, 0).
    Object().SetRotation(Quat::FromYaw(Object().Euler().y));
}

void HitEntity::CallEvent(const std::string& eventText) {
    if (const auto weapons = GetComponent<Weapons::WeaponController>()) weapons->AnimationEvent(eventText);
}

}  // namespace Game::Character::CharacterController
