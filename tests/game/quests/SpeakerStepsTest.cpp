#include "game/quests/actions/KrBaseQuestAction.h"
#include "game/quests/actions/KrChangeControllerSpeaker.h"
#include "game/quests/actions/KrDeactiveCurrentSpeaker.h"
#include "packages/quests/QuestGiver.h"
#include "packages/quests/QuestJournal.h"
#include "packages/quests/StockParts.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Kr::Scripts;

namespace {

/// Counts how often the steps before it let it run.
struct Tally : IQuestAction {
    std::shared_ptr<int> Runs = std::make_shared<int>(0);

    void Execute() override { ++*Runs; }
};

class SpeakerSteps : public Testing::EngineTest {
protected:
    /// A node whose speaker is `speaker` is told to change brains and leave, and then the quest waits for "Go".
    Ref<Quests::Quest> MakeErrand(const std::string& speaker) {
        const auto errand = MakeAsset<Quests::Quest>("errand for " + speaker);
        errand->Id = errand->AssetName();
        Quests::QuestNode& meet = errand->AddNode("meet", {"wait"});
        meet.SpeakerId = speaker;
        KrBaseQuestAction steps;
        KrChangeControllerSpeaker rearm;
        rearm.changeRaltionWithPlayer = true;
        steps.actions.push_back(rearm);
        steps.actions.push_back(KrDeactiveCurrentSpeaker());
        steps.actions.push_back(tally);
        meet.Actions.push_back(std::move(steps));
        Quests::QuestNode& wait = errand->AddNode("wait");
        wait.Conditions.push_back(Quests::MessageCondition("Go"));
        wait.Ends = Quests::QuestNode::Outcome::Success;
        return errand;
    }

    Ref<Quests::QuestJournal> journal = Spawn<Quests::QuestJournal>();
    Tally tally;
};

TEST_F(SpeakerSteps, AreSkippedWithoutAGiverAndTheQuestGoesOn) {
    // No giver at all, an ID that names none, and a giver who has no body to give a brain to.
    const auto bodiless = Spawn<Quests::QuestGiver>();
    bodiless->Id = "signpost";
    for (const std::string speaker : {"", "nobody", "signpost"}) {
        *tally.Runs = 0;
        const auto quest = Quests::GiveQuest(MakeErrand(speaker));
        ASSERT_TRUE(quest) << speaker;
        RunFrames();
        EXPECT_EQ(*tally.Runs, 1) << speaker;
        EXPECT_EQ(quest->Nodes.at(1).State(), Quests::NodeState::Active) << speaker;
        Quests::Messages::SendAs("test", "Go");
        EXPECT_EQ(quest->State(), Quests::QuestState::Successful) << speaker;
        journal->Delete(quest);
    }
    // The one that exists is still sent away.
    EXPECT_FALSE(bodiless->Object().IsActive());
}

}  // namespace
