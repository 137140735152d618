/*
 * Counts a power-up's time down on screen with a label, a filler image and an optional
 * description. The tile runs its own clock every frame, because the figure it reads from the
 * power-up moves in steps of three seconds, and takes that figure over when the two drift too far
 * apart.
 */
#include "game/economy/power_ups/PowerUpTimeStatusItem.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "game/economy/power_ups/GameItemPowerUp.h"
#include "game/ui/dialogs/UIDescriptor.h"

namespace Game::Items {

using namespace Engine;

namespace {

constexpr int SecondsPerMinute = 60;

}  // namespace

void PowerUpTimeStatusItem::Init(Ref<GameItemPowerUp> displayedPowerUp) {
    currentPowerUp = displayedPowerUp;
    ShowedImage->Sprite = currentPowerUp->ShopVariables.ItemIcon;
    remainingTime = static_cast<float>(currentPowerUp->RemainingDuration());
    // The getters do not go below zero, so -1 matches no real time and the first frame after Init
    // writes the label, even on a tile that showed another power-up before.
    lastRemMin = lastRemSec = -1;
}

void PowerUpTimeStatusItem::EachFrame() {
    if (!currentPowerUp) return;
    remainingTime -= Time::Delta();
    const auto stored = static_cast<float>(currentPowerUp->RemainingDuration());
    // Just before the first save the tile has about 57 and the power-up still 60, a gap that is
    // tolerated. A larger one, as when the power-up is paused or refilled, makes the tile jump to
    // the stored value.
    if (std::abs(remainingTime - stored) > MaxTimeDiff) remainingTime = stored;
    ShowTimeLeft();
    // The filler grows as time runs out: 45 of 60 seconds left gives 0.25. Several owned units can
    // leave more than Duration, so the ratio is clamped.
    Filler->FillAmount = 1 - Math::Clamp01(remainingTime / static_cast<float>(currentPowerUp->Duration));
}

void PowerUpTimeStatusItem::ShowTimeLeft() {
    const int minutes = GetRemainingMinutes();
    const int seconds = GetRemainingSeconds();
    if (minutes == lastRemMin && seconds == lastRemSec) return;
    lastRemMin = minutes;
    lastRemSec = seconds;
    // 125 seconds read "2m", and 5 seconds read "05".
    TimerText->Text = minutes > 0 ? fmt::format("{}m", minutes) : fmt::format("{:02}", seconds);
}

int PowerUpTimeStatusItem::GetRemainingMinutes() const {
    // Clamped after rounding down, so -0.3, which floors to -1, still counts as 0.
    return std::max(0, Math::FloorToInt(remainingTime)) / SecondsPerMinute;
}

int PowerUpTimeStatusItem::GetRemainingSeconds() const {
    return std::max(0, Math::FloorToInt(remainingTime)) % SecondsPerMinute;
}

void PowerUpTimeStatusItem::ShowDescription() {
    if (!ShowDescriptionOnClick) return;
    const std::string text = fmt::format("{} ({:02}:{:02})", currentPowerUp->ShopVariables.Description,
                                         GetRemainingMinutes(), GetRemainingSeconds());
    UI::UIDescriptor::Instance()->ShowInfo(GetComponent<Gui::Rectangle>(), text, DescriptionShowedTime);
}

}  // namespace Game::Items
