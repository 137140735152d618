/*
 * Names the places of the preview room in three scoped enums, for camera, dummy and item, and
 * describes them to Boost for reflection.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace Game::Shop {

enum class PreviewCameraPositions {
    Counter,
    Wardrobe,
    Weaponry,
    Garage,
    WardrobeHead,
    WardrobeLegs,
    GarageRobot,
    CounterHigh
};
// The list is written by hand: an enumerator left out still compiles but is missing from the
// described ones.
BOOST_DESCRIBE_ENUM(PreviewCameraPositions, Counter, Wardrobe, Weaponry, Garage, WardrobeHead, WardrobeLegs,
                    GarageRobot, CounterHigh)
enum class PreviewDummyPositions { None, Wardrobe, Weaponry, Garage };
BOOST_DESCRIBE_ENUM(PreviewDummyPositions, None, Wardrobe, Weaponry, Garage)
enum class PreviewItemPositions { None, Counter, Garage };
BOOST_DESCRIBE_ENUM(PreviewItemPositions, None, Counter, Garage)

}  // namespace Game::Shop
