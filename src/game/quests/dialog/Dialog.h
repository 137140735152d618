#pragma once

#include <string>
#include <vector>

namespace Game::DialogSystem {

/// A conversation, line by line.
struct Dialog {
    /// Both texts are translation keys.
    struct DialogReplica {
        std::string Actor;
        std::string Replica;
    };

    std::string DialogName;
    bool SaveDialog = false;
    std::vector<DialogReplica> Replics;
};

}  // namespace Game::DialogSystem
