#pragma once

#include <string>

namespace Quests {

/// Runs the commands of a conversation's end, of which there are two:
/// `SetQuestNodeState("quest","node","success");` (or "active", "inactive") and `GiveQuest("","quest")`.
/// Anything else is a logged error.
void RunScript(const std::string& script, const std::string& giverId = {});

}  // namespace Quests
