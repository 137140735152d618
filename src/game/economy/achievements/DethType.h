/*
 * Lists the causes of death and describes them to Boost.Describe for reflection.
 */
#pragma once

#include <boost/describe/enum.hpp>

/// How the player died.
enum class DethType { None, Drowing, Falling, Explosion, CarAccident, Shooting };
BOOST_DESCRIBE_ENUM(DethType, None, Drowing, Falling, Explosion, CarAccident, Shooting)
