#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/system/DateTime.h"

/// Cooldowns and the date of the first game. Start times are file times; cooldowns are whole seconds.
class TimeManager : public Engine::Component {
public:
    static bool OnCoolDown(std::int64_t cdStartTime, std::int64_t cooldown);
    static int RemainingCooldawn(std::int64_t cdStartTime, std::int64_t cooldown);
    static bool AnotherDay(std::int64_t cdStartTime);
    static int GetHoursFromFirstGame();
    static Engine::DateTime GetDateOfTheFirstGame();
    static void SaveDateOfTheFirstGame(const Engine::DateTime& date);
    static Engine::DateTime LoadDateOfTheFirstGame();

private:
    static inline bool dateTimeOfTheFirstGameLoaded = false;
    static inline Engine::DateTime dateTimeOfTheFirstGame;
};
