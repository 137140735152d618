/*
 * Runs one spin from button to payout. Either button leads to StartFreeSpin, which gives the wheel
 * a random speed; EachFrame slows it down until GetSpinRating draws the reward and turns the wheel
 * to a matching angle, and ShowPopupReward pays and shows it. The prize is thus chosen after the
 * free spin and does not depend on where that spin stops. canClick stays false from StartFreeSpin
 * to ShowPopupReward, so the buttons start nothing in between.
 */
#include "game/economy/offers/SpinManager.h"

#include "engine/core/Log.h"

#include <array>

#include "engine/math/Random.h"
#include "game/economy/equipment/PlayerEquipmentItemDisplay.h"
#include "game/economy/offers/RewardPanel.h"
#include "game/economy/shop/ShopManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/offers/AdOffers.h"
#include "game/services/offers/Config.h"
#include "game/ui/menus/N_UIGame.h"
#include "packages/tween/Tween.h"

using namespace Engine;

namespace {

constexpr DataReward Money{500, RewardType::money};
constexpr DataReward Gems{50, RewardType::gem};

/// Whole degrees, both ends included.
struct Sector {
    int from;
    int to;
    DataReward reward;
    bool orGems = false;  ///< Half of the time it pays gems instead.
};

constexpr std::array<Sector, 6> Sectors{{
    {-58, -1, {1, RewardType::hp}},
    {-118, -60, Money, true},
    {-178, -120, Gems},
    {-238, -180, {200, RewardType::patron}},
    {-298, -240, {1, RewardType::armor}},
    {-358, -300, Money},
}};

// The places in `gameItems`.
constexpr std::size_t HealthKit = 0;
constexpr std::size_t ArmorPlate = 1;
constexpr std::size_t Ammunition = 2;
constexpr int AmmunitionStacks = 2;

// Speeds are degrees per 60 frames.
constexpr float FramesPerSpeedUnit = 60;
constexpr int SlowestStart = 1000;
constexpr int FastestStart = 1199;
constexpr float SettlingSpeed = 300;
constexpr float SpeedKeptPerFrame = 0.99f;

constexpr float ShortTurnTime = 1;  ///< Seconds.
constexpr float LongTurnTime = 3;   ///< Seconds.

void ShowControls(bool shown) {
    if (Config::n_UIGame) Config::n_UIGame->Player->SetActive(shown);
}

}  // namespace

void SpinManager::WhenAwake() {
    click = false;
    canClick = true;
    typeSpinReward = TypeSpinReward::random;
}

void SpinManager::WhenEnabled() {
    ShowControls(false);
    if (AdsManager::instance) AdsManager::instance->HideBanner();
    BtnSpinMore->SetActive(true);
}

void SpinManager::WhenDisabled() {
    ShowControls(true);
    if (AdsManager::instance) AdsManager::instance->ShowBanner();
}

void SpinManager::BtnAdsSpinClicked() {
    if (canClick) AdsManager::instance->ShowAdUnit(Guarded(this, [this] { StartFreeSpin(); }), "FA_Spin_X2", false);
}

void SpinManager::BtnRewardSpinClicked() {
    if (!canClick) return;
    AdOffers::Watch(this, "FA_Spin", [this] {
        StartFreeSpin();
        // Only this route hides BtnSpinMore, which comes back when the component is next enabled.
        BtnSpinMore->SetActive(false);
    });
}

void SpinManager::StartFreeSpin() {
    click = true;
    // Range leaves out its upper bound, hence the + 1 that lets 1199 be drawn.
    speed = static_cast<float>(Random::Range(SlowestStart, FastestStart + 1));
    canClick = false;
}

void SpinManager::EachFrame() {
    if (!click) return;
    Log::Info("Spinning");
    // From 1000 the speed falls to 300 in 120 frames, from 1199 in 138, so the length of the free
    // spin is set in frames and not in seconds.
    speed *= SpeedKeptPerFrame;
    Wheel->Rotate({0, 0, -speed / FramesPerSpeedUnit});
    if (speed > SettlingSpeed) return;
    // Cleared first, so that EachFrame no longer turns the wheel while GetSpinRating settles it.
    click = false;
    GetSpinRating(typeSpinReward);
}

int SpinManager::DrawReward() {
    Log::Info("Prepare Finish");
    for (;;) {
        // Draws from -358 to -1; the whole degrees between two sectors, such as -59, match none
        // and are drawn again.
        const int angle = Random::Range(Sectors.back().from, Sectors.front().to + 1);
        for (const Sector& sector : Sectors) {
            if (angle < sector.from || angle > sector.to) continue;
            // An angle of -75 falls in -118 to -60, so it pays either 500 money or 50 gems.
            dataReward = sector.orGems && Random::Range(0, 2) == 1 ? Gems : sector.reward;
            return angle;
        }
    }
}

void SpinManager::GetSpinRating(TypeSpinReward type) {
    // With unRandom nothing is drawn: the target is 0 and dataReward keeps its earlier value.
    const float target = type == TypeSpinReward::random ? static_cast<float>(DrawReward()) : 0.0f;
    const float current = Wheel->LocalEuler().z;
    // Compared as a turn, so that 270 and -90 degrees count as the same place and need no tween.
    if (Math::Approximately(Math::DeltaAngle(current, target), 0)) return ShowPopupReward();

    const Tween::Handle turn = target > current
                                   ? Tween::RotateLocal(Wheel, Quat::FromEuler(0, 0, target), ShortTurnTime)
                                   : Tween::Spin(Wheel, {0, 0, target}, LongTurnTime);
    turn.OnComplete(Guarded(this, [this] { ShowPopupReward(); }));
}

void SpinManager::ShowPopupReward() {
    canClick = true;
    ReceiveReward(dataReward);
    rewardPanel->Object().SetActive(true);
    rewardPanel->SetUpReward(dataReward.rewardType, dataReward.valueReward);
}

void SpinManager::ReceiveReward(const DataReward& data) {
    switch (data.rewardType) {
        case RewardType::money:
            AdOffers::GiveMoney(data.valueReward);
            break;
        case RewardType::gem:
            AdOffers::GiveGems(data.valueReward);
            break;
        case RewardType::hp:
            GiveItem(HealthKit);
            HPButton->UpdateValue();
            break;
        case RewardType::armor:
            GiveItem(ArmorPlate);
            BAButton->UpdateValue();
            break;
        case RewardType::patron:
            // valueReward only feeds the panel's text here; the amount given comes from the number
            // of GiveItem calls.
            for (int i = 0; i < AmmunitionStacks; ++i) GiveItem(Ammunition);
            break;
        case RewardType::clothes:
            break;
    }
}

void SpinManager::GiveItem(std::size_t index) {
    const auto shop = Game::Shop::ShopManager::Instance();
    shop->Give(gameItems.at(index), false);
    shop->UpdateDialogPanel();
}
