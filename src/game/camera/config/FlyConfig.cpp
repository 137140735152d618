/*
 * Fills the flying camera's store with two modes, Default and Glide, that start from identical
 * parameters.
 */
#include "game/camera/config/FlyConfig.h"

#include "game/camera/config/DefaultSets.h"

namespace Game::Character::Config {

void FlyConfig::LoadDefault() {
    const ParamSet set = DefaultSets::WithAutoTurn(DefaultSets::Orbit(10, false), 10);
    LoadSets({{"Default", set}, {"Glide", set}});
}

}  // namespace Game::Character::Config
