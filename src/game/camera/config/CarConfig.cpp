/*
 * Fills all five vehicle sets with the same orbit and auto-turn values, which LoadSets then
 * overlays with the parameter file.
 */
#include "game/camera/config/CarConfig.h"

#include "game/camera/config/DefaultSets.h"

namespace Game::Character::Config {

void CarConfig::LoadDefault() {
    const ParamSet set = DefaultSets::WithAutoTurn(DefaultSets::Orbit(100, true), 1000);
    LoadSets({{"Default", set}, {"Bike", set}, {"Tank", set}, {"Helicopter", set}, {"Aircraft", set}});
}

}  // namespace Game::Character::Config
