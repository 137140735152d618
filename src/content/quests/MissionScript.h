#pragma once

#include <string>
#include <vector>

#include "game/quests/actions/IQuestAction.h"
#include "game/quests/actions/Kr_SpawnEnemy.h"
#include "packages/quests/Quest.h"

namespace Content {

/// Writes a mission as a row of stages. The message "Fail", or a time limit, loses it; passing the last stage wins it.
///
///     MissionScript("errand", "An Errand")
///         .Offer({"Take this to the garage."})
///         .GoTo("garage", "Drive to the garage").Within(60)
///         .Finish("Delivered.");
class MissionScript {
public:
    using Step = Engine::Owned<Kr::Scripts::IQuestAction>;
    using Lines = std::vector<std::string>;

    /// Sent however the mission ends.
    static constexpr const char* EndMessage = "Mission over";

    MissionScript(const std::string& id, const std::string& title);

    MissionScript& After(const std::string& questId);
    MissionScript& Repeatable();
    MissionScript& Offer(Lines lines);

    // Each of these adds a stage.
    MissionScript& Await(const std::string& objective, Engine::Owned<Quests::QuestCondition> condition);
    MissionScript& GoTo(const std::string& location, const std::string& objective);
    MissionScript& PassCheckpoints(const std::string& location, int count, const std::string& objective);
    MissionScript& Defeat(std::vector<Kr::Scripts::Kr_SpawnEnemy::SpawnWave> waves, const std::string& objective);
    /// The speaker's location has the speaker's id.
    MissionScript& TalkTo(const std::string& speakerId, const std::string& objective, Lines lines);

    // These add to the last stage; before the first, `Do` acts as the mission starts.
    MissionScript& Do(Step step);
    MissionScript& Send(const std::string& message);
    /// Switches a location on until the mission ends.
    MissionScript& Show(const std::string& location);
    MissionScript& Stars(int count);
    MissionScript& Within(float seconds);
    MissionScript& SpokenBy(const std::string& speakerId);
    /// Another way to pass the stage.
    MissionScript& OrWhen(Engine::Owned<Quests::QuestCondition> condition);
    MissionScript& Count(const std::string& counter, const std::string& message, const std::string& parameter);

    Engine::Ref<Quests::Quest> Finish(const std::string& farewell);

private:
    struct Stage {
        Quests::QuestNode Node;
        float TimeLimit = 0;  ///< Seconds; 0 is none.
    };

    Quests::QuestNode& AddStage(const std::string& objective);
    Quests::QuestNode& Current() { return stages.back().Node; }
    void AtEnd(Step step);
    /// Leads the GPS to a location, and marks it.
    void GuideTo(const std::string& location, float markerHeight);
    void AddTimeLimit(std::size_t stage);

    Engine::Ref<Quests::Quest> quest;
    std::vector<Stage> stages;
    std::vector<Step> tidyUp;  ///< Runs as the next stage begins.
};

/// A step with its fields filled in by `fill`.
template <class T, class Fill>
MissionScript::Step MakeStep(Fill fill) {
    T step;
    fill(step);
    return step;
}

}  // namespace Content
