#pragma once

#include <boost/describe/enum.hpp>

namespace Game::Factions {

/// How one faction regards another.
enum class Relations { Friendly, Neutral, Hostile };
BOOST_DESCRIBE_ENUM(Relations, Friendly, Neutral, Hostile)

}  // namespace Game::Factions
