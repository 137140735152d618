/*
 * Turns an NPC into a fighter when a character of a hostile faction enters its trigger, leaving
 * out quest givers on both sides.
 */
#include "game/npc/sensors/FactionSensor.h"

#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/factions/Relations.h"
#include "game/npc/fighting/SmartHumanoidController.h"
#include "game/npc/fighting/TargetInfo.h"

namespace Kr::Scripts {

using namespace Engine;
using Game::Enemy::BaseStatusNPC;
using Game::Enemy::TargetInfo;
using Game::Factions::FactionsManager;
using Game::Factions::Relations;

void FactionSensor::WhenTriggerEnters(Ref<Collider> other) {
    // The parent test has to come first, because the last condition reads through it. Contacts
    // before SetParentNPC are ignored.
    if (!parent || other->Object().Layer() != Engine::Layers::ByName("Character") || parent->BaseNPC->IsQuestGiver())
        return;
    const auto stranger = other->GetComponentInParent<BaseStatusNPC>();
    // The NPC's own colliders can enter the trigger too, hence the comparison with parent.
    if (!stranger || stranger == parent || stranger->BaseNPC->IsQuestGiver()) return;
    if (FactionsManager::Instance()->GetRelations(stranger->Faction, parent->Faction) != Relations::Hostile) return;
    // Without a fighter in return, no target is set.
    if (const auto fighter = parent->BaseNPC->BecomeFighter()) {
        fighter->AddPersonalTarget(stranger, TargetInfo::ReasonTarget::Relation);
        fighter->InitBackToDummyLogic();
    }
}

}  // namespace Kr::Scripts
