/*
 * Runs the cooldown that follows a claimed gem or money reward. A watched video pays out and
 * starts the countdown; each frame then takes off the elapsed time and redraws the label until the
 * state is free again. Time spent disabled counts too, through the UTC moment noted in
 * WhenDisabled.
 */
#include "game/services/offers/CountDownTime.h"

#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/system/DateTime.h"
#include "engine/ui/Label.h"
#include "game/services/config/RemoteConfigControl.h"
#include "game/services/offers/AdOffers.h"

using namespace Engine;

namespace {

// Floor for the remaining time: not above zero, so the next SetTimePass frees the offer, yet
// truncated to 0 for the label.
constexpr float JustOver = -0.0001f;  ///< Seconds.

}

void CountDownTime::WhenEnabled() {
    time = RemoteConfigControl::instance->time_CollectAds;
    textTime->Text = "00:00";
    if (const auto closedAt = DateTime::Parse(lastUpdateTimeString)) {
        // Takes off the whole time spent disabled in one step. A text that does not parse leaves
        // the countdown as it was.
        SetTimePass(static_cast<float>((WallClock::UtcNow() - *closedAt).TotalSeconds()));
    }
}

void CountDownTime::WhenStarted() {
    currentState = StateCountDown::free;
}

void CountDownTime::EachFrame() {
    const bool counting = currentState == StateCountDown::countdown;
    textTime->Object().SetActive(counting);
    if (!counting) return;
    SetTimePass(Time::Delta());
    ToMinuteSecond(stringBuilder, infinityRemainingTime);
    textTime->Text = stringBuilder;
}

void CountDownTime::WhenDisabled() {
    lastUpdateTimeString = WallClock::UtcNow().ToText();
    Preferences::SetString("lastUpdateTimeString", lastUpdateTimeString);
}

// The state turns free one call after the time runs out. With 0.01 s left and a step of 0.02 s,
// the first call stores -0.0001 and the next one sets free.
void CountDownTime::SetTimePass(float timePass) {
    if (infinityRemainingTime > 0) {
        infinityRemainingTime = std::max(infinityRemainingTime - timePass, JustOver);
    } else {
        currentState = StateCountDown::free;
    }
}

// Minutes are not wrapped into hours: 125.7 gives "02:05" and 3725 gives "62:05".
void CountDownTime::ToMinuteSecond(std::string& text, float totalSecond) {
    const int seconds = Math::TruncateToInt(totalSecond);
    text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void CountDownTime::OnClickGem() {
    AdOffers::Watch(this, "RW_ClaimGem", [this] {
        AdOffers::GiveGems(AdOffers::GemReward);
        OnClaimed(AdOffers::GemReward, "Gem");
    });
}

void CountDownTime::OnClickMoney() {
    AdOffers::Watch(this, "RW_ClaimMoney", [this] {
        AdOffers::GiveMoney(AdOffers::MoneyReward);
        OnClaimed(AdOffers::MoneyReward, "Money");
    });
}

void CountDownTime::OnClaimed(int amount, const std::string& currency) {
    AdOffers::AnnounceClaim(amount, currency);
    currentState = StateCountDown::countdown;
    infinityRemainingTime = static_cast<float>(time);
}
