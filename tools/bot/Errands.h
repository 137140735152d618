#pragma once

#include "bot/BotRun.h"
#include "engine/math/Random.h"
#include "pilot/DrivingPilot.h"
#include "pilot/HeroPilot.h"

namespace Bot {

/// The things that the bot does in the city, and its two ways of stringing them together. Neither returns.
class Errands {
public:
    Errands(BotRun& botRun, std::uint64_t seed) : run(botRun), hero(botRun), driver(botRun), dice(seed) {
        driver.GivesWay = true;
    }

    /// Walks, fights, takes a car and drives round the town with the police behind, over and over.
    [[noreturn]] void Tour();
    /// Plays at random.
    [[noreturn]] void Monkey();
    /// Opens the shop, looks through it and buys whatever it can pay for, then plays a little, over and over.
    [[noreturn]] void Shopping();

private:
    /// The city may always spoil a plan: a step that cannot be finished is given up, and the next one is tried.
    void Try(const std::function<void()>& step);
    void LetGo();
    void ClosePanels();
    void Fight();
    /// Gets into the nearest vehicle that stands free.
    void TakeVehicle();
    /// The same, but he first walks round what is in the way to it.
    void WalkRoundToVehicle();
    /// Walks there by the walkable ground, round the buildings and down the streets, and not in a straight line.
    void WalkRound(Engine::Vec3 goal, float tolerance);
    void DriveOn();
    void Wander();
    void PressAnyKey();
    void TapAnything();
    void GoElsewhere();
    void BuyThings();

    BotRun& run;
    Tools::HeroPilot hero;
    Tools::DrivingPilot driver;
    Engine::RandomStream dice;  ///< The bot's own, so that the game's draws are the game's alone.
    std::size_t nextCorner = 0;
};

}  // namespace Bot
