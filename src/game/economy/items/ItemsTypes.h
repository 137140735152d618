/*
 * Lists the kinds of catalogue entry, with Weapon at 0 after None.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace Game::Items {

enum class ItemsTypes {
    None = -1,
    Weapon,
    PatronContainer,
    Clothes,
    Accessory,
    Ability,
    Pack,
    Bonus,
    PowerUp,
    Vehicle,
    Money,
    Property,
    HealthKit,
    BodyArmor
};
// Boost.Describe knows just the names repeated here, so a new kind goes in both lists.
BOOST_DESCRIBE_ENUM(ItemsTypes, None, Weapon, PatronContainer, Clothes, Accessory, Ability, Pack, Bonus, PowerUp,
                    Vehicle, Money, Property, HealthKit, BodyArmor)

}  // namespace Game::Items
