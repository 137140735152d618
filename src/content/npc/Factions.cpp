#include "content/npc/Factions.h"

#include <utility>

#include "content/foundation/Globals.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/factions/NpcRelationsList.h"
#include "game/npc/factions/PlayerRelationsList.h"
#include "game/npc/factions/RelationManager.h"

namespace Content {

using namespace Engine;
using namespace Game::Factions;

namespace {

Ref<RelationManager> MakeRelations() {
    using enum Faction;
    const auto tables = MakeAsset<RelationManager>("Relations");
    tables->m_PlayerRelationsListVariable = MakeAsset<PlayerRelationsList>("Standings");
    tables->m_DefaultPlayerRaltions = MakeAsset<PlayerRelationsList>("First standings");
    // The gang and the rogue robots are his enemies from the start.
    for (const Faction faction : {Civilian, Gang, Police, Military, Rednecks, Mafia, Yakuza, Transformer}) {
        const bool enemy = faction == Gang || faction == Transformer;
        tables->m_DefaultPlayerRaltions->Add({faction, enemy ? PlayerRelations::HostileRelationsTreshold : 0});
    }
    tables->LoadDefaultPlayerRelationValues();
    // Harming a friend of the police is a crime.
    // The written rows: the list hands out copies of them once it is loaded.
    tables->m_NPCRelationsListVariable = MakeAsset<NpcRelationsList>("Rules");
    auto& rules = tables->m_NPCRelationsListVariable->m_Details;
    rules = {{Civilian, {Police}, Relations::Friendly}, {Police, {Police}, Relations::Friendly}};
    for (const Faction faction : {Gang, Military, Rednecks, Mafia, Yakuza, Transformer})
        rules.push_back({faction, {faction}, Relations::Friendly});
    // Feuds: those on either side fight on sight, and a passer-by of theirs keeps watch for the other side.
    for (const auto& [one, other] : {std::pair(Gang, Police), {Mafia, Yakuza}, {Rednecks, Military}}) {
        rules.push_back({one, {other}, Relations::Hostile});
        rules.push_back({other, {one}, Relations::Hostile});
    }
    return tables;
}

}  // namespace

void AddFactions(Ref<SceneObject> parent) {
    const auto manager = parent->AddChild("Factions")->AddComponent<FactionsManager>();
    manager->m_RelationManager = MakeRelations();
    manager->m_RelationChangeEvent = Globals()->relationChangeEvent;
}

}  // namespace Content
