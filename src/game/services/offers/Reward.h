#pragma once

#include "engine/core/EnumNames.h"

/// What the reward popup can offer.
enum class Reward { Bullet, Armor, HP, Money, Gem };
BOOST_DESCRIBE_ENUM(Reward, Bullet, Armor, HP, Money, Gem)
