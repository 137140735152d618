/*
 * Lights the chosen stars, waits briefly and closes the pop-up, sending ratings of 4 or more to
 * the store page first.
 */
#include "game/economy/rating/RateGame.h"

#include "engine/core/Containers.h"
#include "engine/storage/Preferences.h"
#include "engine/system/Links.h"
#include "engine/ui/Image.h"
#include "game/economy/rating/StorePage.h"

namespace Game::GameAchievements {

using namespace Engine;

namespace {

constexpr int LowestGoodRating = 4;
constexpr float CloseDelay = 0.2f;  ///< Seconds.

}  // namespace

void RateGame::WhenAwake() {
    // The first one to wake stays the shared instance; later ones leave it alone.
    if (instance) return;
    instance = this;
    // Keeping a widget would keep the whole canvas that it lies on.
    if (!Object().Parent()) Object().KeepAcrossScenes();
}

void RateGame::WhenStarted() {
    LightStars(0);
}

void RateGame::ButtonStar(int index) {
    LightStars(index);
    // The wait lets the player see the lit stars before the pop-up goes.
    StartRoutine(OpenRateGame(index));
}

void RateGame::OpenPopUp(bool check) {
    main->SetActive(check);
}

Routine RateGame::OpenRateGame(int index) {
    co_await RealSeconds(CloseDelay);
    if (index >= LowestGoodRating) {
        Links::Open(StorePage::Link());
        // Set only when the store is opened, so a low rating leaves no mark.
        Preferences::SetInt("Rate_Game", 1);
    }
    OpenPopUp(false);
}

void RateGame::LightStars(int count) {
    // The count runs from 1 and the list from 0: a count of 3 turns stars 0, 1 and 2 gold and
    // gives the others starFail. Zero clears the row.
    for (int i = 0; i < SizeOf(star); ++i) star[i]->Sprite = i < count ? starGold : starFail;
}

}  // namespace Game::GameAchievements
