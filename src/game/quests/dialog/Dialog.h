#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace Game::DialogSystem {

/// A conversation, line by line.
struct Dialog {
    /// Both texts are translation keys.
    struct DialogReplica {
        std::string Actor;
        std::string Replica;

        BOOST_DESCRIBE_CLASS(DialogReplica, (), (Actor, Replica), (), ())
    };

    std::string DialogName;
    bool SaveDialog = false;
    std::vector<DialogReplica> Replics;
};
BOOST_DESCRIBE_STRUCT(Dialog, (), (DialogName, SaveDialog, Replics))

}  // namespace Game::DialogSystem
