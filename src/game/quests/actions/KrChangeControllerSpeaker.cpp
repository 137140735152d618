/*
 * Gives the speaker's body another controller and, if asked, changes the player's relations with
 * the Yakuza faction. Without a speaker or a humanoid body nothing happens, the relations
 * included.
 */
#include "game/quests/actions/KrChangeControllerSpeaker.h"

#include "game/npc/body/HumanoidNPC.h"
#include "game/npc/body/SpecificNPCLinks.h"
#include "game/npc/factions/Faction.h"
#include "game/npc/factions/FactionsManager.h"
#include "packages/quests/QuestGiver.h"

using Game::Enemy::HumanoidNPC;
using Game::Factions::Faction;
using Game::Factions::FactionsManager;

namespace Kr::Scripts {

void KrChangeControllerSpeaker::Execute() {
    const auto speaker = Speaker();
    const auto body = speaker ? speaker->GetComponent<HumanoidNPC>() : nullptr;
    if (!body) return;
    // Set before the change, so the action type is in place when the controller switches.
    body->SpecificNpcLinks->SmartActionType = this->ActionType;
    body->ChangeController(controllerType);
    if (changeRaltionWithPlayer)
        FactionsManager::Instance()->ChangePlayerRelations(Faction::Yakuza, static_cast<float>(value));
}

}  // namespace Kr::Scripts
