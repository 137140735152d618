/*
 * Supplies ready-made contents, conditions and actions for quests. A condition hooks on to
 * messages or frame ticks in `StartChecking` and lets go in `StopChecking`. `SetTrue` goes through
 * that same `StopChecking`, so a condition that is met unhooks itself before its action runs.
 */
#include "packages/quests/StockParts.h"

#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/system/Text.h"
#include "packages/quests/Quest.h"

using namespace Engine;

namespace Quests {
namespace {

/// Raised once a frame, for the timers that are running.
Event<>& Ticks() {
    static Event<> ticks;
    // A static is initialised once, so the frame is joined on first use and not again; the `true`
    // after the comma gives it a value.
    [[maybe_unused]] static const bool joined = (Frame::Join(Phase::Tween, [] { ticks.Raise(); }), true);
    return ticks;
}

}  // namespace

std::string BodyText::RuntimeText() const {
    std::string text = Text;
    if (const Ref<Quest> owner = GetQuest()) {
        for (const QuestCounter& counter : owner->Counters) {
            // With a counter `wolves` at 3, "{#wolves} left" reads "3 left". A name without a
            // counter stays as written.
            text = Engine::Text::Replace(text, "{#" + counter.Name + "}", std::to_string(counter.Value));
        }
    }
    return text;
}

void MessageCondition::StartChecking(std::function<void()> trueAction) {
    QuestCondition::StartChecking(std::move(trueAction));
    Messages::Listen(this, &MessageCondition::SetTrue, Name, Parameter);
}

void MessageCondition::StopChecking() {
    QuestCondition::StopChecking();
    Messages::StopListening(this);
}

void CounterCondition::StartChecking(std::function<void()> trueAction) {
    QuestCondition::StartChecking(std::move(trueAction));
    // Not by the quest's ID, which the game may yet change.
    Messages::Listen(this, &CounterCondition::Check, Messages::CounterChanged);
    // The counter may have reached the goal already, with no further message to come. Listening
    // comes first, because a check that succeeds stops the listening; the other way round it would
    // go on.
    Check();
}

void CounterCondition::StopChecking() {
    QuestCondition::StopChecking();
    Messages::StopListening(this);
}

void CounterCondition::Check() {
    if (GetQuest()->Counter(Counter) >= Goal) SetTrue();
}

void TimerCondition::StartChecking(std::function<void()> trueAction) {
    QuestCondition::StartChecking(std::move(trueAction));
    timeLeft = Duration;
    Ticks().Add(this, &TimerCondition::Tick);
    ShowTimeLeft();
}

void TimerCondition::StopChecking() {
    QuestCondition::StopChecking();
    Ticks().RemoveAll(this);
}

void TimerCondition::Tick() {
    // Held at exactly zero, which the comparison below relies on.
    timeLeft = std::max(0.0f, timeLeft - Time::Delta());
    ShowTimeLeft();
    if (timeLeft == 0.0f) SetTrue();
}

void TimerCondition::ShowTimeLeft() {
    // Rounded up, so 2.3 seconds left show as 3, and 0 appears only when the time is over. The
    // counter is set only when the whole number changes, not every frame.
    const int seconds = Math::CeilToInt(timeLeft);
    if (!Counter.empty() && GetQuest()->Counter(Counter) != seconds) GetQuest()->SetCounter(Counter, seconds);
}

void SetNodeStateAction::Execute() {
    GetQuest()->SetNodeState(NodeId, State);
}

void MessageAction::Execute() {
    Messages::Send(GetQuest(), Name, Parameter);
}

}  // namespace Quests
