/*
 * Variant of the massacre task that takes its weapon from the spontaneous quest and resets only
 * the police afterwards.
 */
#include "game/quests/tasks/MassacreTaskBuyItem.h"

#include "game/economy/items/GameItem.h"
#include "game/npc/factions/Faction.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/quests/hub/StartSpontaiousQuest.h"
#include "game/quests/tasks/MassacreTask.h"

using Game::Factions::Faction;
using Game::Factions::FactionsManager;

namespace Game::GlobalComponent::Qwest {

void MassacreTaskBuyItem::TaskStart() {
    // Must precede the base start, which lends the weapon by this ID.
    WeaponItemID = StartSpontaiousQuest::Instance()->rewardItemWeapon->ID;
    MassacreTask::TaskStart();
}

void MassacreTaskBuyItem::RestoreRelations() {
    const auto factions = FactionsManager::Instance();
    // Passes the negated standing as the change: -4 gives a change of 4.
    factions->ChangePlayerRelations(Faction::Police, -factions->GetPlayerRelationsValue(Faction::Police));
}

}  // namespace Game::GlobalComponent::Qwest
