#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vec3.h"
#include "game/combat/kinds/WeaponName.h"
#include "game/npc/factions/Faction.h"
#include "game/player/damage/DamageType.h"
#include "game/player/damage/Defence.h"
#include "game/player/damage/HitEffectType.h"
#include "game/player/stats/SharedStat.h"
#include "packages/quests/IIdentity.h"

namespace Quests {
class IndicatorManager;
}

namespace Game::Character::CharacterController {

/// Anything that can be hurt and killed. All damage in the game arrives through OnHit.
class HitEntity : public Engine::Component, public ::Quests::IIdentity {
public:
    using HealthChagedEvent = Engine::Event<Engine::Ref<HitEntity>>;
    using AliveStateChagedEvent = Engine::Event<>;
    using ApplyDamage = Engine::Event<float, Engine::Ref<HitEntity>>;

    std::string _id;  ///< The name by which quests know this entity.
    Game::Factions::Faction Faction = Game::Factions::Faction::NoneFaction;
    std::vector<Engine::Ref<HitEntity>> FriendObject;
    Engine::Ref<Engine::Collider> MainCollider;
    HitEffectType HitEffect = HitEffectType::Blood;
    bool Immortal = false;
    Stats::SharedStat Health{"Health"};
    Game::Shop::WeaponNameList KilledByAbillity = Game::Shop::NoWeaponName;
    CharacterController::Defence Defence;
    float ExperienceForAKill = 100.0f;
    bool IsDebug = false;
    Engine::Ref<::Quests::IndicatorManager> QuestIndicatorManager;

    HealthChagedEvent OnHitEvent;  ///< Carries the attacker.
    AliveStateChagedEvent DiedEvent;
    AliveStateChagedEvent ResurrectedEvent;
    Engine::Event<Engine::Ref<HitEntity>> _onDieEvent;  ///< Carries the entity that dies.
    ApplyDamage DamageEvent;                            ///< Carries the damage and the attacker.

    std::string id() const override;
    std::string displayName() const override { return shownName; }
    Engine::Ref<Engine::Sprite> image() const override { return portrait; }

    int InstanceID() const;
    bool IsDead() const { return Dead; }
    bool IsInWater() const { return isInWater; }
    void SetIsInWater(bool value) { isInWater = value; }
    Engine::Vec3 LastHitVector() const { return lastHitVector; }
    void SetLastHitVector(Engine::Vec3 value) { lastHitVector = value; }
    /// What was left of the last hit after defence.
    float LastDamage() const { return lastDamage; }
    void SetLastDamage(float value) { lastDamage = value; }
    Engine::Ref<HitEntity> LastHitOwner() const { return lastHitOwner; }
    void SetLastHitOwner(Engine::Ref<HitEntity> value) { lastHitOwner = value; }
    DamageType LastDamageType() const { return lastDamageType; }
    void SetLastDamageType(DamageType value) { lastDamageType = value; }
    /// From the entity's position to the point that shooters aim at, in world axes.
    Engine::Vec3 NPCShootVectorOffset() const;
    /// Takes the offset in the entity's own axes.
    void SetNPCShootVectorOffset(Engine::Vec3 offset) { NpcShootVectorOffset = offset; }

    virtual void Initialization(bool setUpHealth = true, bool registerInManager = true);
    virtual void Drowning(float waterHeight, float drowningDamageCounter);
    virtual void Resurrect(bool registerInManager = true);
    virtual void Die();
    virtual void Die(Engine::Ref<HitEntity> killer);
    virtual void OnHit(DamageType damageType, Engine::Ref<HitEntity> owner, float damage, Engine::Vec3 hitPos,
                       Engine::Vec3 hitVector, float defenceReduction = 0.0f);
    virtual void SpecifficEffect(Engine::Vec3 hitPos);
    virtual bool OnHealthPickUp(float hp);
    virtual void OnDieEventCaller();
    virtual void OnDie();

    bool DeadByDamage(float damage) const { return damage >= Health->Current; }
    /// Stands the entity upright and keeps its heading.
    void ResetRotation();
    /// Passes the text of a clip's event on to the weapon controller.
    void CallEvent(const std::string& eventText);

    void WhenAwake() override;

protected:
    bool Dead = false;

private:
    void AttachQuestIndicator();
    bool WakesFromDeath();
    void TakeDamage(DamageType damageType, float damage);

    std::string shownName;
    Engine::Ref<Engine::Sprite> portrait;
    Engine::Vec3 NpcShootVectorOffset;
    Engine::Vec3 lastHitVector;
    float lastDamage = 0.0f;
    Engine::Ref<HitEntity> lastHitOwner;
    DamageType lastDamageType = DamageType::Instant;
    bool isInWater = false;
    float invalidDamageTime = 0.0f;  ///< Game time of the first hit taken while dead.
    bool invalidDamge = false;
};

}  // namespace Game::Character::CharacterController
