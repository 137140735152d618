/*
 * Runs a shell command with both outputs in one pipe, drained before the exit status is collected,
 * and quotes words for such commands.
 */
#include "support/Command.h"

#include <sys/wait.h>

#include <cstdio>

namespace Testing {

CommandOutcome RunCommand(const std::string& command) {
    CommandOutcome run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (std::size_t read = 0; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.Output.append(buffer, read);
    const int status = pclose(pipe);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string ShellQuoted(const std::string& word) {
    std::string quoted = "'";
    // No quote can stand inside single quotes, so each one closes them, adds an escaped quote and
    // reopens them: it's becomes 'it'\''s'.
    for (const char letter : word) quoted += letter == '\'' ? std::string("'\\''") : std::string(1, letter);
    return quoted + "'";
}

}  // namespace Testing
