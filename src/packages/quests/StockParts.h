#pragma once

#include <functional>
#include <string>
#include <utility>

#include "packages/quests/QuestPart.h"
#include "packages/quests/QuestState.h"

namespace Quests {

/// A text in which "{#Name}" stands for the value of that counter.
class BodyText : public QuestContent {
public:
    explicit BodyText(std::string text) : Text(std::move(text)) {}

    std::string Text;

    std::string RuntimeText() const override;
};

/// True when a message arrives. An empty parameter takes any.
class MessageCondition : public QuestCondition {
public:
    explicit MessageCondition(std::string name, std::string parameter = {})
        : Name(std::move(name)), Parameter(std::move(parameter)) {}

    std::string Name;
    std::string Parameter;

    void StartChecking(std::function<void()> trueAction) override;
    void StopChecking() override;
};

/// True when a counter has reached a number.
class CounterCondition : public QuestCondition {
public:
    CounterCondition(std::string counter, int goal) : Counter(std::move(counter)), Goal(goal) {}

    std::string Counter;
    int Goal = 1;

    void StartChecking(std::function<void()> trueAction) override;
    void StopChecking() override;

private:
    void Check();
};

/// True after some seconds of game time. Meanwhile the counter, if one is named, holds the whole seconds left.
class TimerCondition : public QuestCondition {
public:
    explicit TimerCondition(float duration, std::string counter = {})
        : Duration(duration), Counter(std::move(counter)) {}

    float Duration = 0.0f;
    std::string Counter;

    void StartChecking(std::function<void()> trueAction) override;
    void StopChecking() override;

private:
    void Tick();
    void ShowTimeLeft();

    float timeLeft = 0.0f;
};

/// Sets the state of a node of the same quest, for instance to call off a timer that runs beside the step just done.
class SetNodeStateAction : public QuestAction {
public:
    SetNodeStateAction(std::string nodeId, NodeState state) : NodeId(std::move(nodeId)), State(state) {}

    std::string NodeId;
    NodeState State = NodeState::Inactive;

    void Execute() override;
};

/// Sends a message in the quest's name. A `QuestControl` in the scene can answer it.
class MessageAction : public QuestAction {
public:
    explicit MessageAction(std::string name, std::string parameter = {})
        : Name(std::move(name)), Parameter(std::move(parameter)) {}

    std::string Name;
    std::string Parameter;

    void Execute() override;
};

}  // namespace Quests
