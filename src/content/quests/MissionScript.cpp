/*
 * Turns a chain of builder calls into a quest made of linked nodes. The stages gather in a private
 * row, where each new one becomes the successor of the one before, and calls such as `Do` and
 * `Within` act on the last. Steps that undo something wait either in `tidyUp`, which empties into
 * the next stage, or in the quest's end actions. `Finish` must come last: it copies the row into
 * the quest, then adds the nodes for time limits and failure.
 */
#include "content/quests/MissionScript.h"

#include "content/interface/HudMap.h"
#include "content/quests/MissionScenery.h"
#include "content/ui_kit/Theme.h"
#include "engine/core/Log.h"
#include "game/quests/actions/KrActiveLocation.h"
#include "game/quests/actions/KrBaseQuestAction.h"
#include "game/quests/actions/KrPlayerAddFreeKillingNumber.h"
#include "game/quests/actions/KrSimpleDialogueConversation.h"
#include "game/quests/actions/Kr_DisableQuest.h"
#include "game/quests/actions/Kr_GPSClear.h"
#include "game/quests/actions/Kr_GPSLocation.h"
#include "game/quests/actions/Kr_QuestComplete.h"
#include "game/quests/actions/Kr_QuestFailed.h"
#include "game/quests/actions/Kr_SetNavigator.h"
#include "game/quests/actions/Kr_SetStarOverride.h"
#include "game/quests/framework/TimeContent.h"
#include "packages/quests/StockParts.h"

namespace Content {

using namespace Engine;
using namespace Kr::Scripts;
using Quests::QuestNode;
using Step = MissionScript::Step;

namespace {

constexpr const char* FailureNode = "failure";
/// Seconds. A fight has a limit, so that an enemy who got lost cannot hold the mission for ever.
constexpr float FightTime = 180;

KrBaseQuestAction AsAction(Step step) {
    KrBaseQuestAction action;
    action.actions.push_back(std::move(step));
    return action;
}

KrSimpleDialogueConversation Speech(MissionScript::Lines lines) {
    KrSimpleDialogueConversation speech;
    speech.texts = std::move(lines);
    return speech;
}

Step Switch(const std::string& location, bool on) {
    return MakeStep<KrActiveLocation>([&](auto& step) {
        step.id = location;
        step.active = on;
    });
}

Step Mark(const std::string& location, bool on, float height) {
    return MakeStep<Kr_SetNavigator>([&](auto& step) {
        step.location = location;
        step.active = on;
        step.offset = Vec3::Up * height;
    });
}

Step HideGiverMarkers(bool hidden) {
    return MakeStep<Kr_DisableQuest>([&](auto& step) { step.ridazivi = step.yakuza = hidden; });
}

Step FixStars(int count) {
    return MakeStep<Kr_SetStarOverride>([&](auto& step) { step.star = count; });
}

Step RouteTo(const std::string& location) {
    return MakeStep<Kr_GPSLocation>([&](auto& step) { step.id = location; });
}

/// Reports a talk that nobody can give: the stage would wait for it for ever.
class ExpectSpeaker : public IQuestAction {
public:
    void Execute() override {
        if (Speaker()) return;
        const auto& quest = *QuestAction()->GetQuest();
        Log::Error("The mission \"{}\" waits for a talk with \"{}\", and no quest giver has that id", quest.Id,
                   quest.SpeakerOf(*QuestAction()->GetNode()));
    }
};

Ref<Markers::MarkerSettings> EnemyMark() {
    static const auto mark = [] {
        const auto kind = TargetMark(Ui::Icon::Skull, Ui::Palette::Danger);
        kind->IndicatorSize = 40;
        kind->MapIconSize = 26;
        kind->ShowDistance = false;
        return kind;
    }();
    return mark;
}

}  // namespace

MissionScript::MissionScript(const std::string& id, const std::string& title) : quest(MakeAsset<Quests::Quest>(title)) {
    quest->Id = id;
    quest->Title = title;
    // The start node exists from the outset, so `Current()` has a stage to return, and `Do` one to
    // act on, before any objective is added.
    stages.emplace_back().Node.Id = "start";
    Do(HideGiverMarkers(true));
    AtEnd(HideGiverMarkers(false));
    AtEnd(Kr_GPSClear());
    quest->EndActions.push_back(Quests::MessageAction(EndMessage));
}

MissionScript& MissionScript::After(const std::string& questId) {
    quest->Requires.push_back(questId);
    return *this;
}

MissionScript& MissionScript::Repeatable() {
    quest->Repeatable = true;
    return *this;
}

MissionScript& MissionScript::Offer(Lines lines) {
    quest->Offer.push_back(Speech(std::move(lines)));
    return *this;
}

// The size is read before the row grows, so the first stage after "start" is "stage 1". The old
// stage must be linked first too, since `Current()` means the new one afterwards. The reference
// returned holds only until the next stage is added, as the vector may move its elements.
QuestNode& MissionScript::AddStage(const std::string& objective) {
    const std::string id = fmt::format("stage {}", stages.size());
    Current().Next.push_back(id);
    stages.emplace_back().Node.Id = id;
    if (!objective.empty()) Current().Hud.push_back(Quests::BodyText(objective));
    // What the previous stage left to undo goes ahead of the new stage's own steps, so that
    // clearing the old route cannot wipe out the new one. The exchange empties the list, so no
    // later stage repeats it.
    for (Step& step : std::exchange(tidyUp, {})) Do(std::move(step));
    return Current();
}

MissionScript& MissionScript::Await(const std::string& objective, Owned<Quests::QuestCondition> condition) {
    AddStage(objective).Conditions.push_back(std::move(condition));
    return *this;
}

MissionScript& MissionScript::GoTo(const std::string& location, const std::string& objective) {
    Await(objective, Quests::MessageCondition("Enter", location)).Show(location);
    GuideTo(location, 1.5f);
    return *this;
}

MissionScript& MissionScript::PassCheckpoints(const std::string& location, int count, const std::string& objective) {
    // The location's id doubles as the counter's name, so each "Enter" from there counts one. For
    // "fountain lap" and 6, the objective becomes "Run through the rings: {#fountain lap}/6",
    // where the braces left over mark the counter.
    Count(location, "Enter", location);
    Await(fmt::format("{}: {{#{}}}/{}", objective, location, count), Quests::CounterCondition(location, count));
    tidyUp.push_back(Kr_GPSClear());
    return Show(location).Do(RouteTo(location));
}

MissionScript& MissionScript::Defeat(std::vector<Kr_SpawnEnemy::SpawnWave> waves, const std::string& objective) {
    // Taken before `Await` adds the stage, the size is the new stage's number: the fight in
    // "square_deal" gets "square_deal enemies 1". Counter, message parameter and spawned group
    // must share this id, which keeps one fight's kills out of another's count.
    const std::string enemies = fmt::format("{} enemies {}", quest->Id, stages.size());
    int count = 0;
    for (const auto& wave : waves) count += wave.countEnemy;
    Count(enemies, "Kill", enemies);
    Await(fmt::format("{}: {{#{}}}/{}", objective, enemies, count), Quests::CounterCondition(enemies, count));
    Do(MakeStep<KrPlayerAddFreeKillingNumber>([&](auto& step) { step.countKilling = count; }));
    Do(MakeStep<Kr_SpawnEnemy>([&](auto& step) {
        step.id = enemies;
        step.parent = SpawnedEnemiesLocation;
        step.waves = waves;
        step.settingHud = EnemyMark();
    }));
    // A `Within` called after `Defeat` overwrites this limit.
    return Within(FightTime);
}

MissionScript& MissionScript::TalkTo(const std::string& speakerId, const std::string& objective, Lines lines) {
    AddStage(objective).Dialogue.push_back(Speech(std::move(lines)));
    GuideTo(speakerId, 2.6f);
    SpokenBy(speakerId);
    return Do(ExpectSpeaker());
}

void MissionScript::GuideTo(const std::string& location, float markerHeight) {
    Do(Mark(location, true, markerHeight)).Do(RouteTo(location));
    // The marker is taken down in two places: as the next stage begins, and at the mission's end,
    // in case it is lost during this stage. The route needs no second step here, as the
    // constructor clears it at the end.
    tidyUp.push_back(Mark(location, false, markerHeight));
    tidyUp.push_back(Kr_GPSClear());
    AtEnd(Mark(location, false, markerHeight));
}

MissionScript& MissionScript::Do(Step step) {
    Current().Actions.push_back(AsAction(std::move(step)));
    return *this;
}

MissionScript& MissionScript::Send(const std::string& message) {
    Current().Actions.push_back(Quests::MessageAction(message));
    return *this;
}

MissionScript& MissionScript::Show(const std::string& location) {
    AtEnd(Switch(location, false));
    return Do(Switch(location, true));
}

MissionScript& MissionScript::Stars(int count) {
    // Nothing goes into `tidyUp`, so the count also holds in later stages, until another `Stars`
    // or the end.
    AtEnd(FixStars(-1));
    return Do(FixStars(count));
}

MissionScript& MissionScript::Within(float seconds) {
    stages.back().TimeLimit = seconds;
    return *this;
}

MissionScript& MissionScript::SpokenBy(const std::string& speakerId) {
    Current().SpeakerId = speakerId;
    return *this;
}

MissionScript& MissionScript::OrWhen(Owned<Quests::QuestCondition> condition) {
    Current().Conditions.push_back(std::move(condition));
    // This applies to the whole stage: the conditions added before become alternatives as well.
    Current().NeedsAllConditions = false;
    return *this;
}

MissionScript& MissionScript::Count(const std::string& counter, const std::string& message,
                                    const std::string& parameter) {
    quest->Counters.push_back({.Name = counter, .CountedMessage = message, .CountedParameter = parameter});
    return *this;
}

void MissionScript::AtEnd(Step step) {
    quest->EndActions.push_back(AsAction(std::move(step)));
}

// Adds a node that runs beside the stage and leads to failure when the time is up. The stage
// before starts it and the stage after stops it, so a limited stage needs a neighbour on both
// sides: `Finish` begins its loop at 1 and closes the row with a stage that has no limit.
void MissionScript::AddTimeLimit(std::size_t stage) {
    const std::string id = stages[stage].Node.Id + " clock";
    QuestNode& clock = quest->AddNode(id, {FailureNode});
    clock.Conditions.push_back(Quests::TimerCondition(stages[stage].TimeLimit, id));
    clock.Hud.emplace_back().Emplace<TimeContent>().counter = id;

    // It starts before its stage, which may be over at once and must then find it running.
    std::vector<std::string>& startedWith = quest->Nodes[stage - 1].Next;
    startedWith.insert(startedWith.begin(), id);
    // Without this the clock would run on after its stage was passed, and lose the mission later.
    quest->Nodes[stage + 1].Actions.push_back(Quests::SetNodeStateAction(id, Quests::NodeState::Inactive));
}

Ref<Quests::Quest> MissionScript::Finish(const std::string& farewell) {
    // The closing stage comes before all else here: it takes over the last `tidyUp` steps, and is
    // where a limit on the stage before it gets stopped.
    AddStage({}).Ends = QuestNode::Outcome::Success;
    Do(Kr_QuestComplete());
    quest->SuccessHud.push_back(Quests::BodyText(farewell));

    // The copies keep the row's indices, on which `AddTimeLimit` relies, so they go in before any
    // other node. Fountain Dash gets start, stage 1 and stage 2, then stage 1 clock, setback and
    // failure. Its start node leads to the clock, stage 1 and setback.
    for (const Stage& stage : stages) quest->Nodes.push_back(stage.Node);
    for (std::size_t stage = 1; stage < stages.size(); ++stage) {
        if (stages[stage].TimeLimit > 0) AddTimeLimit(stage);
    }
    quest->Nodes.front().Next.push_back("setback");
    quest->AddNode("setback", {FailureNode}).Conditions.push_back(Quests::MessageCondition("Fail"));
    QuestNode& failure = quest->AddNode(FailureNode);
    failure.Actions.push_back(AsAction(Kr_QuestFailed()));
    failure.Ends = QuestNode::Outcome::Failure;
    return quest;
}

}  // namespace Content
