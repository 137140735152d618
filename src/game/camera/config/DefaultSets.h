#pragma once

#include "game/camera/config/Config.h"

namespace Game::Character::Config {

/// The parameters that several stores start from.
class DefaultSets {
public:
    /// For any mode that orbits a target. Only some of them have a pitch to return to.
    static Config::ParamSet Orbit(float longestDistance, bool withDefaultPitch);
    /// Adds the parameters of the modes that turn into the direction of travel.
    static Config::ParamSet WithAutoTurn(Config::ParamSet set, float highestAcceleration);
};

}  // namespace Game::Character::Config
