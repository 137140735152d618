#pragma once

#include <string>
#include <vector>

#include "packages/quests/QuestPart.h"

namespace Kr::Scripts {

/// A few spoken lines, and what follows them.
class KrSimpleDialogueConversation : public Quests::QuestContent {
public:
    std::vector<std::string> texts;
    bool autoNextQuestNode = true;
    std::string completeLuaFunction;

    std::vector<std::string> GetQuestContents() const override { return texts; }
    std::string GetCompleteScript() const override;
};

}  // namespace Kr::Scripts
