/*
 * Checks how the player's crimes change his standing with the factions, and how it fades, saves
 * and loads. Attacks and crimes go into the FactionsManager, which reads directed rules between
 * factions from a relation asset. The tests then read the standing with the police, where lower
 * means more wanted.
 */
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/factions/NpcRelationsList.h"
#include "game/npc/factions/PlayerRelationsList.h"
#include "game/npc/factions/RelationManager.h"
#include "game/player/damage/HitEntity.h"
#include "support/EngineTest.h"

namespace Game::Factions {
namespace {

using namespace Engine;
using Character::CharacterController::HitEntity;

class FactionStandings : public Testing::EngineTest {
protected:
    FactionStandings() {
        const auto rules = MakeAsset<NpcRelationsList>();
        // Each rule runs from the first faction to those in the list. Civilians are friendly to
        // the police and the police to the military, so harm to a civilian reaches both.
        rules->m_Details = {{Faction::Civilian, {Faction::Police}, Relations::Friendly},
                            {Faction::Police, {Faction::Military}, Relations::Friendly},
                            {Faction::Gang, {Faction::Police}, Relations::Hostile}};
        const auto tables = MakeAsset<RelationManager>();
        tables->m_DefaultPlayerRaltions = MakeAsset<PlayerRelationsList>();
        tables->m_PlayerRelationsListVariable = MakeAsset<PlayerRelationsList>();
        tables->m_NPCRelationsListVariable = rules;
        // The assets have to be filled in before this call, and the manager gets its tables while
        // it spawns.
        FinishLoadingAssets();
        Spawn<GlobalComponent::PoolManager>();
        factions = Spawn<FactionsManager>([&](FactionsManager& manager) { manager.m_RelationManager = tables; });
    }

    Ref<HitEntity> MemberOf(Faction faction) {
        return Spawn<HitEntity>([&](HitEntity& entity) { entity.Faction = faction; });
    }

    float Heat() const { return factions->GetPlayerRelationsValue(Faction::Police); }

    Ref<FactionsManager> factions;
};

TEST_F(FactionStandings, EachVictimIsOneCrimeUntilItIsForgotten) {
    const auto walker = MemberOf(Faction::Civilian);
    // The gang is hostile to the police, so this attack costs nothing there. The -2 below comes
    // from the walker alone, who counts once although he is hit twice.
    factions->PlayerAttackHuman(MemberOf(Faction::Gang));
    factions->PlayerAttackHuman(walker);
    factions->PlayerAttackHuman(walker);
    EXPECT_EQ(Heat(), -2);
    // Once forgotten, the same victim is a new crime: -2 becomes -4.
    FactionsManager::ForgetVictim(walker);
    factions->PlayerAttackHuman(walker);
    EXPECT_EQ(Heat(), -4);
    EXPECT_EQ(factions->GetPlayerRelationsValue(Faction::Military), -4);
}

TEST_F(FactionStandings, HeatStopsAtHostileAndFadesAfterAPause) {
    for (int crime = 0; crime < 8; ++crime) factions->CommitedACrime();
    // The standing rests at its floor of -10 and has not begun to fade after 19 seconds. Another
    // 24 bring it back to 0.
    RunSeconds(19);
    EXPECT_EQ(Heat(), -10);
    EXPECT_EQ(factions->GetRelations(Faction::Police, Faction::Player), Relations::Hostile);
    RunSeconds(24);
    EXPECT_EQ(Heat(), 0);
}

TEST_F(FactionStandings, RulesAreDirected) {
    EXPECT_EQ(factions->GetRelations(Faction::Gang, Faction::Police), Relations::Hostile);
    // No rule runs this way, and a missing rule means neutral.
    EXPECT_EQ(factions->GetRelations(Faction::Police, Faction::Gang), Relations::Neutral);
}

TEST_F(FactionStandings, ASaveLeavesOutThePolice) {
    factions->ChangePlayerRelations(Faction::Mafia, 7.0f);
    factions->CommitedACrime();
    factions->SavePlayerRelations();
    // Overwrites the saved 7, so that only a real load can bring it back.
    factions->ChangePlayerRelations(Faction::Mafia, Relations::Hostile);
    factions->LoadPlayerRelations();
    EXPECT_EQ(factions->GetPlayerRelationsValue(Faction::Mafia), 7);
    // The crime was committed before the save, yet the police start again from 0.
    EXPECT_EQ(Heat(), 0);
}

}  // namespace
}  // namespace Game::Factions
