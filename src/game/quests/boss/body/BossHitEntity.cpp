/*
 * Fills a boss's health from its config, updates it while the boss lives and notes where the last
 * attacker stood. Setup links the inherited DiedEvent to m_DieEvent through CaseDieEvent, and
 * disabling the component undoes the link.
 */
#include "game/quests/boss/body/BossHitEntity.h"

#include "engine/core/Time.h"
#include "game/player/damage/HitEntity.h"
#include "game/quests/boss/body/HitEntityConfig.h"

namespace Game::Mission::Boss {

using namespace Engine;
using Game::Character::CharacterController::HitEntity;

float BossHitEntity::GetHpStatus() const {
    // With 150 of 600 health left this gives 0.25. Max is taken from m_BaseHp, which must be above
    // 0.
    return Health->Current / Health->Max;
}

void BossHitEntity::Setup(Ref<HitEntityConfig> config) {
    Health->Max = config->m_BaseHp;
    Health->RegenPerSecond = config->m_BaseHpRegen;
    Health->UpdateRegenModifier();
    Defence = config->m_BaseDefence;
    Initialization(true, false);
    DiedEvent.Add(this, &BossHitEntity::CaseDieEvent);
}

void BossHitEntity::OnHit(Character::CharacterController::DamageType damageType, Ref<HitEntity> owner, float damage,
                          Vec3 hitPos, Vec3 hitVector, float defenceReduction) {
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    // A hit without an owner still goes through the base class, but leaves the remembered place
    // and time as they were.
    if (!owner) return;
    m_ChaserPosition = owner->Object().Position();
    m_LastHitTime = Time::Now();
}

void BossHitEntity::CaseDieEvent() {
    m_DieEvent.Raise();
}

void BossHitEntity::EachStep() {
    if (!IsDead()) Health->DoFixedUpdate();
}

void BossHitEntity::WhenDisabled() {
    // Only Setup subscribes, so a boss that is enabled again needs Setup before m_DieEvent can
    // follow DiedEvent.
    DiedEvent.Remove(this, &BossHitEntity::CaseDieEvent);
}

}  // namespace Game::Mission::Boss
