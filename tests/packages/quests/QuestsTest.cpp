/*
 * Plays a small hunting mission through its whole life: offered by a giver in a conversation,
 * copied into the journal, moved on by kill messages and a timer, and ended by success, failure or
 * deletion. The remaining tests drive quests from scripts and carry them through saves. Counters
 * and node states belong to the copy in the journal, while the hunt asset stays as the fixture
 * made it.
 */
#include "engine/core/Time.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Label.h"
#include "packages/quests/Conversation.h"
#include "packages/quests/QuestGiver.h"
#include "packages/quests/QuestHud.h"
#include "packages/quests/QuestIndicator.h"
#include "packages/quests/QuestJournal.h"
#include "packages/quests/SaveSystem.h"
#include "packages/quests/Script.h"
#include "packages/quests/StockParts.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Quests;

namespace {

class QuestsTest : public Testing::EngineTest {
protected:
    /// Two kills within ten seconds, then a word with the giver.
    static Ref<Quest> MakeHunt(const std::string& id, const std::string& group = {}) {
        const auto quest = MakeAsset<Quest>(id);
        quest->Id = id;
        quest->Group = group;
        quest->Offer.push_back(BodyText("Deal with them."));
        quest->Counters = {{.Name = "Kills", .CountedMessage = "Kill", .CountedParameter = "gang"}};
        // Both nodes become active together, so the fight runs against the clock.
        quest->AddNode("start", {"fight", "clock"});

        QuestNode& fight = quest->AddNode("fight", {"report"});
        fight.Hud.push_back(BodyText("Gang: {#Kills}/2"));
        fight.Conditions.push_back(CounterCondition("Kills", 2));

        QuestNode& clock = quest->AddNode("clock");
        clock.Conditions.push_back(TimerCondition(10, "Time"));
        clock.Ends = QuestNode::Outcome::Failure;

        QuestNode& report = quest->AddNode("report");
        // Stops the clock once the kills are done. Left active, it would fail the mission while
        // the player is on the way back to the giver.
        report.Actions.push_back(SetNodeStateAction("clock", NodeState::Inactive));
        report.Dialogue.push_back(BodyText("Well done."));
        report.Ends = QuestNode::Outcome::Success;
        return quest;
    }

    // The counter listens for this message with the parameter gang, so another victim leaves it
    // unchanged.
    static void Kill(const std::string& victim = "gang") { Messages::Send(nullptr, "Kill", victim); }

    Ref<QuestGiver> SpawnGiver(const std::string& id) {
        const auto giver = Spawn<QuestGiver>();
        giver->Id = id;
        giver->Quests = {hunt};
        return giver;
    }

    /// Drops everything that lives in memory, as quitting does, and reads the saves again.
    void Reopen() {
        // The old journal goes before the store is opened again, so the new one can only know what
        // was written to the folder.
        DestroyNow(journal->Object());
        SaveStore::Open(TempFolder());
        journal = Spawn<QuestJournal>();
    }

    Ref<Quest> hunt = MakeHunt("hunt");
    Ref<QuestJournal> journal = Spawn<QuestJournal>();
};

TEST_F(QuestsTest, AMissionRunsFromOfferToSuccess) {
    const auto conversation = Spawn<Conversation>();
    const auto giver = SpawnGiver("boss");
    const auto indicator = giver->Object().AddComponent<QuestIndicator>();
    const auto hud = Spawn<QuestHud>();
    hud->Container = hud->Object();
    hud->LineTemplate = SceneObject::CreateTemplate("Line")->AddComponent<Gui::Label>();
    EXPECT_EQ(indicator->State(), IndicatorState::Offer);

    giver->StartDialogue();
    EXPECT_TRUE(Conversation::IsRunning());
    conversation->Continue();
    const auto quest = journal->Find("hunt");
    ASSERT_TRUE(quest);
    Kill("bystander");
    Kill();
    RunFrames();
    EXPECT_EQ(hud->GetComponentInChildren<Gui::Label>()->Text, "Gang: 1/2");
    // The kill was counted on the journal's copy; the asset it was made from is untouched.
    EXPECT_EQ(hunt->Counter("Kills"), 0);

    Kill();
    // Longer than the ten seconds allowed, to show that the clock no longer counts once the report
    // is due.
    RunSeconds(11);
    EXPECT_EQ(indicator->State(), IndicatorState::Talk);
    giver->StartDialogue();
    EXPECT_TRUE(RunUntil([] { return !Conversation::IsRunning(); }));
    EXPECT_EQ(quest->State(), QuestState::Successful);
    EXPECT_FALSE(giver->HasOfferableOrActiveQuest());
    EXPECT_FALSE(hud->GetComponentInChildren<Gui::Label>());
}

TEST_F(QuestsTest, AnOfferBrokenOffGivesNothingAndIsHeardAgainInFull) {
    const auto conversation = Spawn<Conversation>();
    const auto giver = SpawnGiver("boss");
    giver->StartDialogue();
    ASSERT_TRUE(Conversation::IsRunning());
    Conversation::BreakOff();
    EXPECT_FALSE(Conversation::IsRunning());
    // Leaves time for anything the broken conversation might still trigger, before checking that
    // no quest was given.
    RunSeconds(5);
    EXPECT_FALSE(journal->Find("hunt"));
    EXPECT_TRUE(giver->CanOfferTo());

    giver->StartDialogue();
    ASSERT_TRUE(Conversation::IsRunning());
    conversation->Continue();
    EXPECT_FALSE(Conversation::IsRunning());
    ASSERT_TRUE(journal->Find("hunt"));
    EXPECT_EQ(journal->Find("hunt")->State(), QuestState::Active);
}

TEST_F(QuestsTest, ALostMissionCanBeTriedAgainAfterARestart) {
    const auto giver = SpawnGiver("boss");
    const auto quest = GiveQuest(hunt);
    // Eleven seconds at time scale 0 take nothing off the timer. The same eleven at scale 1 run it
    // out.
    Time::SetScale(0);
    RunSeconds(11);
    EXPECT_EQ(quest->Counter("Time"), 10);
    Time::SetScale(1);
    RunSeconds(11);
    EXPECT_EQ(quest->State(), QuestState::Failed);
    Kill();
    EXPECT_EQ(quest->Counter("Kills"), 0);
    // A failed mission is not offered again at once. It becomes available after the save system
    // has started, which plays the part of the restart here.
    EXPECT_FALSE(giver->CanOfferTo());

    Spawn<SaveSystem>();
    RunFrames();
    EXPECT_TRUE(giver->CanOfferTo());
}

TEST_F(QuestsTest, AQuestSurvivesFaultyActionsAndBeingDeletedByItsOwn) {
    struct Faulty : QuestAction {
        void Execute() override { throw std::runtime_error("no such location"); }
    };
    struct Leave : QuestAction {
        void Execute() override { QuestJournal::OfPlayer()->Delete(GetQuest()); }
    };
    // The start node's action throws, and the quest must still go on to the fight node, whose
    // action deletes the quest while it is running.
    hunt->Nodes[0].Actions.push_back(Faulty());
    hunt->Nodes[1].Actions.push_back(Leave());
    ExpectError("no such location");

    const auto quest = GiveQuest(hunt);
    EXPECT_TRUE(journal->Quests().empty());
    // The quest outlives its place in the journal through this reference. Its clock would have run
    // out by now, and the state must still be Disabled and not Failed.
    RunSeconds(11);
    EXPECT_EQ(quest->State(), QuestState::Disabled);
}

TEST_F(QuestsTest, ScriptsGiveQuestsAndSetNodesAndNothingElse) {
    // Setting the report node to success ends the quest although no kill was counted, because that
    // node's outcome is Success.
    RunScript(R"(GiveQuest("","hunt"); SetQuestNodeState("hunt","report","success");)");
    EXPECT_EQ(journal->Find("hunt")->State(), QuestState::Successful);
    ExpectError("Cannot run");
    RunScript(R"(Launch("rockets)");
}

TEST_F(QuestsTest, TheJournalSurvivesReopening) {
    SaveStore::Open(TempFolder());
    const auto daily = GiveQuest(MakeHunt("daily", "Daily"));
    // With a new Id and no source asset, this quest can only come back from what the save itself
    // holds.
    daily->Id = "daily2";
    daily->Source = nullptr;
    SetCounter("daily2", "Goal", 30);
    GiveQuest(MakeHunt("story"))->SetState(QuestState::Successful);
    journal->Give(hunt, "last run's ID");
    Kill();
    SaveSystem::SaveToSlot();

    Reopen();
    // The saved giver ID no longer exists. The new giver offers the same hunt, so the restored
    // quest is tied to it instead.
    SpawnGiver("this run's ID");
    RunSeconds(1);
    EXPECT_EQ(journal->Find("story")->State(), QuestState::Successful);
    EXPECT_EQ(journal->Find("hunt")->State(), QuestState::Active);
    EXPECT_EQ(journal->Find("hunt")->GiverId, "this run's ID");
    EXPECT_EQ(GetCounter("daily2", "Goal"), 30);
    Kill();
    // One kill was made before saving and one after. The hunt starts over and counts only the
    // second, while the quest of the Daily group keeps its progress, reaches two and moves on to
    // its last node.
    EXPECT_EQ(GetCounter("hunt", "Kills"), 1);
    EXPECT_EQ(journal->Find("daily2")->Nodes.back().State(), NodeState::Active);
}

TEST_F(QuestsTest, TheSlotHoldsTheSceneryAsItWasBetweenMissions) {
    const auto spawnDoor = [this] {
        const auto saver = Spawn<ActiveSaver>();
        saver->Watched = saver->Object().AddChild("Door");
        // Gives the saver a frame to apply the state held in the slot before the door is looked
        // at.
        RunFrames();
        return saver->Watched;
    };
    auto door = spawnDoor();
    door->SetActive(false);
    SaveSystem::SaveToSlot();
    // From here a mission is running, so the door opened below is not what the second save keeps;
    // the slot still holds it inactive.
    GiveQuest(hunt);
    door->SetActive(true);
    SaveSystem::SaveToSlot();

    DestroyNow(door->Parent());
    EXPECT_FALSE(spawnDoor()->IsActive());
}

TEST_F(QuestsTest, DamagedOrOutdatedSavesAreReportedAndSkipped) {
    // The first entry names an asset that does not exist and is dropped alone; the second is still
    // loaded.
    journal->ApplyData(R"([{"AssetId":"gone"},{"AssetId":"hunt","Id":"hunt","State":"Successful"}])");
    EXPECT_EQ(journal->Quests().size(), 1u);
    // Text that breaks off cannot be read at all, and the journal ends up empty instead of keeping
    // the quest loaded before.
    journal->ApplyData(R"([{"State":7)");
    EXPECT_TRUE(journal->Quests().empty());
    EXPECT_TRUE(WasLogged("damaged"));
}

}  // namespace
