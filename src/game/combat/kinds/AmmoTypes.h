#pragma once

#include <boost/describe/enum.hpp>

namespace Game::Weapons {

/// The kinds of ammunition; the hero has one reserve of each.
enum class AmmoTypes {
    None = -1,
    mm9,
    Magnum357,
    NATO556mm,
    mm762,
    cal12,
    Rocket,
    HomingRocket,
    Grenade,
    Battery,
    HVBattery
};
BOOST_DESCRIBE_ENUM(AmmoTypes, None, mm9, Magnum357, NATO556mm, mm762, cal12, Rocket, HomingRocket, Grenade, Battery,
                    HVBattery)

}  // namespace Game::Weapons
