#pragma once

#include "engine/core/Ref.h"

class GetRewardInGame;
class N_UIGame;
class PlayerEquipmentAmmoDisplay;
class Timer;

/// Lets the offers' popups find the components that time them.
class Config {
public:
    static inline Engine::Ref<GetRewardInGame> getRewardInGame;
    static inline Engine::Ref<Timer> _Timer;

    static inline Engine::Ref<N_UIGame> n_UIGame;  ///< The in-game menu, once it has started.

    static Engine::Ref<PlayerEquipmentAmmoDisplay> playerEquipmentAmmoDisplay();
};
