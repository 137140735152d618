/*
 * Turns the contacts of a melee blow into pushes on props, damage events and hit sounds. Init must
 * bind a weapon first, since contacts are ignored without one. SetAttackStatus opens and closes
 * the volume, and WhenTriggerEnters handles what enters it. The two share the list of victims:
 * opening empties it, and each victim that is damaged goes into it.
 */
#include "game/combat/melee/MeleeDamageTrigger.h"

#include <cmath>

#include "engine/core/Containers.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/combat/melee/MeleeWeapon.h"
#include "game/combat/weapons/HitBoxes.h"
#include "game/combat/weapons/IHitable.h"
#include "game/foundation/registry/GameManager.h"
#include "game/npc/ragdoll/RagdollDamageReciever.h"
#include "game/npc/ragdoll/RagdollStatus.h"

using namespace Engine;
using Game::Character::CharacterController::HitEntity;

namespace Game::Weapons {

namespace {

constexpr float PropPush = 20.0f;

// Several bones of one ragdoll resolve to the same status entity, so they count as one victim.
Ref<HitEntity> VictimOn(const SceneObject& object) {
    const auto entity = object.GetComponent<HitEntity>();
    if (const auto bone = entity.As<Enemy::RagdollDamageReciever>()) return bone->RdStatus;
    return WholeEntity(entity);
}

}  // namespace

void MeleeDamageTrigger::Init(Ref<MeleeWeapon> weapon) {
    if (!DamageTrigger) DamageTrigger = GetComponent<Collider>();
    // Inactive objects are included because MeleeWeapon::Init binds its triggers before it
    // activates their objects.
    owner = WholeEntity(GetComponentInParent<HitEntity>(Inactive::Include));
    parentWeapon = weapon;
}

void MeleeDamageTrigger::SetAttackStatus(bool status) {
    if (!DamageTrigger) DamageTrigger = GetComponent<Collider>();
    DamageTrigger->SetEnabled(status);
    if (status) hitedObjectsList.clear();
}

void MeleeDamageTrigger::WhenTriggerEnters(Ref<Collider> other) {
    if (!parentWeapon) return;
    const Vec3 position = Object().Position();
    const SceneObject& touched = other->Object();

    if (const auto prop = touched.GetComponent<Kr::Scripts::IHitable>()) {
        // The height is made positive so that a prop is never pushed down: a direction of (0.6,
        // -0.8, 0) gives a push of (12, 16, 0).
        const Vec3 away = (touched.Position() - position).Normalized();
        prop->Hit(owner, away.WithY(std::abs(away.y)) * PropPush, touched.Position());
    }

    const auto victim = VictimOn(touched);
    if (!victim || victim == owner || Contains(hitedObjectsList, victim)) return;
    // A friendly victim takes no damage and is not listed, yet the contact still reaches OnHit
    // below.
    if (!IsFriendly(owner, victim)) {
        if (DebugLog && Managers::GameManager::ShowDebugs) Log::Info("Boom");
        hitedObjectsList.push_back(victim);
        parentWeapon->InflictDamageEvent.Raise(parentWeapon, owner, victim, position,
                                               (AimPointOf(victim) - position).Normalized(), 0);
        parentWeapon->PlayHitSound(position);
    }
    parentWeapon->OnHit(position);
}

}  // namespace Game::Weapons
