/*
 * Splits a script into commands and runs them in order on the player's journal. `Parse` checks no
 * syntax; `Run` decides by name, number of arguments and node state whether it knows a command.
 * One that cannot be run is logged, and the next ones still get their turn.
 */
#include "packages/quests/Script.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/system/Text.h"
#include "packages/quests/QuestJournal.h"

using namespace Engine;

namespace Quests {
namespace {

struct Command {
    std::string Name;
    std::vector<std::string> Arguments;
};

/// The arguments are whatever stands in quotes; a semicolon outside quotes ends a command.
std::vector<Command> Parse(const std::string& script) {
    // One empty command to begin with, so that `back` is valid. `GiveQuest("","q1");` yields the
    // arguments "" and "q1", and its semicolon opens another empty command, which is erased at the
    // end.
    std::vector<Command> commands(1);
    bool quoted = false;
    for (const char letter : script) {
        Command& command = commands.back();
        if (letter == '"') {
            quoted = !quoted;
            // Added at the opening quote, so that "" counts as an argument too.
            if (quoted) command.Arguments.emplace_back();
        } else if (quoted) {
            command.Arguments.back() += letter;
        } else if (letter == ';') {
            commands.emplace_back();
        } else if (!Text::Contains("(), \t\r\n", {&letter, 1})) {
            // Spaces do not end a name: without a semicolon, `A("1") B("2")` becomes one command
            // `AB` with two arguments.
            command.Name += letter;
        }
    }
    std::erase_if(commands, [](const Command& command) { return command.Name.empty() && command.Arguments.empty(); });
    return commands;
}

bool Run(const Command& command, QuestJournal& journal, const std::string& giverId) {
    static const std::map<std::string, NodeState> nodeStates = {
        {"success", NodeState::Done}, {"active", NodeState::Active}, {"inactive", NodeState::Inactive}};
    const std::vector<std::string>& arguments = command.Arguments;

    if (command.Name == "SetQuestNodeState" && arguments.size() == 3 && nodeStates.contains(arguments[2])) {
        // The quest may have been lost and deleted while the conversation ran.
        if (const auto quest = journal.Find(arguments[0]))
            quest->SetNodeState(arguments[1], nodeStates.at(arguments[2]));
        return true;
    }
    if (command.Name == "GiveQuest" && arguments.size() == 2) {
        const auto asset = Quest::FindAsset(arguments[1]);
        // An empty first argument stands for the giver passed to `RunScript`.
        if (asset) journal.Give(asset, arguments[0].empty() ? giverId : arguments[0]);
        return static_cast<bool>(asset);
    }
    return false;
}

}  // namespace

void RunScript(const std::string& script, const std::string& giverId) {
    const auto journal = QuestJournal::OfPlayer();
    for (const Command& command : Parse(script)) {
        if (!journal || !Run(command, *journal, giverId))
            Log::Error("Cannot run {} in the quest script {}", command.Name, script);
    }
}

}  // namespace Quests
