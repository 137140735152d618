#pragma once

#include "engine/core/Ref.h"

class GetRewardInGame;
class Timer;

/// Lets the offers' popups find the components that time them.
class Config {
public:
    static inline Engine::Ref<GetRewardInGame> getRewardInGame;
    static inline Engine::Ref<Timer> _Timer;
};
