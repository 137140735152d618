#pragma once

#include <boost/describe/enum.hpp>

namespace Game::Factions {

/// The side that an entity is on. Saves hold these numbers.
enum class Faction {
    NoneFaction,
    Player,
    Civilian,
    Gang,
    Police,
    Military,
    Rednecks,
    Mafia,
    Yakuza,
    Transformer,
    BossMafia
};
BOOST_DESCRIBE_ENUM(Faction, NoneFaction, Player, Civilian, Gang, Police, Military, Rednecks, Mafia, Yakuza,
                    Transformer, BossMafia)

}  // namespace Game::Factions
