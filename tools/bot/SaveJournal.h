#pragma once

#include <filesystem>
#include <string>

namespace Bot {

/// Keeps, in a file beside the game, what the saves held when the last frame that finished had committed them, so
/// that a run killed at any moment can be checked by the next one.
///
/// Before each commit the values about to be written go to a second file, ".pending", and after the commit that file
/// takes the place of the first. A kill between the two leaves both, and the saves may then be either.
class SaveJournal {
public:
    explicit SaveJournal(std::filesystem::path journalFile);

    /// Opens the saves of the folder as the game does, and throws when they are not what the journal recorded. Then
    /// the journal starts again from what was found.
    void Check(const std::filesystem::path& folder);
    /// Records every frame's commit from now on.
    void Follow();

    /// The number of values found by `Check`.
    int Found() const { return found; }
    /// Whether they were those of a frame that was killed in its commit, not those of the frame before.
    bool WereBeingCommitted() const { return beingCommitted; }

private:
    void BeforeCommit();
    void AfterCommit();

    std::filesystem::path file;
    std::filesystem::path pending;
    std::string committed;
    bool pendingWritten = false;
    std::string pendingValues;
    int found = 0;
    bool beingCommitted = false;
};

}  // namespace Bot
