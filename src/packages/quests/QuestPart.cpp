/*
 * Gives quest parts their default behaviour and makes a condition fire once per start.
 */
#include "packages/quests/QuestPart.h"

#include <utility>

#include "packages/quests/Quest.h"

namespace Quests {

QuestNode* QuestPart::GetNode() const {
    return quest && nodeIndex >= 0 ? &quest->Nodes.at(nodeIndex) : nullptr;
}

std::vector<std::string> QuestContent::GetQuestContents() const {
    const std::string text = RuntimeText();
    if (text.empty()) return {};
    return {text};
}

void QuestCondition::StartChecking(std::function<void()> trueAction) {
    whenTrue = std::move(trueAction);
    isTrue = false;
}

void QuestCondition::StopChecking() {
    whenTrue = nullptr;
}

void QuestCondition::SetTrue() {
    // Taken out first, so a repeated call finds nothing. The action runs last, so it may start
    // this condition again without `StopChecking` undoing that.
    const auto action = std::exchange(whenTrue, nullptr);
    if (!action) return;
    isTrue = true;
    StopChecking();
    action();
}

}  // namespace Quests
