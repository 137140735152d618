#pragma once

#include "game/camera/config/Config.h"

namespace Game::Character::Config {

/// The parameter sets of the flying camera.
class FlyConfig : public Config {
public:
    void LoadDefault() override;

    void WhenAwake() override { LoadDefault(); }
};

}  // namespace Game::Character::Config
