#pragma once

#include "content/interface/Panels.h"
#include "content/scenes/CityStage.h"

// What the city gives away or trades outside the shop. The catalogue, the pickups and the belt must be there.
namespace Game::GameAchievements {
class RateGame;
}

namespace Content {

/// The calendar that offers a bonus on each new day of play.
void AddDailyBonuses(CityStage& stage);

/// The seven days of rewards on the home screen, one claimed each day.
Ui::Element AddDailyRewards(CityStage& stage);

/// The prize wheel, turned for an advertisement.
Ui::Element AddPrizeWheel(CityStage& stage);

/// Gems turned into money at a fixed rate.
Ui::Element AddExchange(CityStage& stage, Ui::Element wheel);

/// The next level, sold for money.
Ui::Element AddLevelPurchase(CityStage& stage);

/// Five stars; four or five open the game's store page. Returns the pop-up's manager.
Engine::Ref<Game::GameAchievements::RateGame> AddRateGame(CityStage& stage);

/// The next VIP level for gems, with the catalogue's entries that grant each level.
Ui::Element AddVipPurchase(CityStage& stage);

/// The box that asks for a rating when the game raises its event.
void AddRatingBox(CityStage& stage);

}  // namespace Content
