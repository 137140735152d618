#pragma once

#include <string>

namespace Testing {

/// What a command run in the shell printed, on both of its outputs, and how it ended.
struct CommandOutcome {
    int Status = -1;  ///< Its exit code; -1 when a signal ended it.
    std::string Output;
};

/// Runs a command line in the shell, its words already quoted, and waits for it to end.
CommandOutcome RunCommand(const std::string& command);

/// A word that the shell takes as it stands, whatever it holds.
std::string ShellQuoted(const std::string& word);

}  // namespace Testing
