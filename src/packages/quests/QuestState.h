/*
 * Names the states of quests and nodes, and describes them so that code can turn them into text.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace Quests {

enum class QuestState { WaitingToStart, Active, Successful, Failed, Abandoned, Disabled };
BOOST_DESCRIBE_ENUM(QuestState, WaitingToStart, Active, Successful, Failed, Abandoned, Disabled)

enum class NodeState { Inactive, Active, Done };
BOOST_DESCRIBE_ENUM(NodeState, Inactive, Active, Done)

}  // namespace Quests
