#pragma once

#include "game/camera/config/Config.h"

namespace Game::Character::Config {

/// The parameter sets of the vehicle camera.
class CarConfig : public Config {
public:
    void LoadDefault() override;

    void WhenAwake() override { LoadDefault(); }
};

}  // namespace Game::Character::Config
