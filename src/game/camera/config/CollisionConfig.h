#pragma once

#include "game/camera/config/Config.h"

namespace Game::Character::Config {

/// The parameter sets of camera collision.
class CollisionConfig : public Config {
public:
    void LoadDefault() override;

    void WhenAwake() override { LoadDefault(); }
};

}  // namespace Game::Character::Config
