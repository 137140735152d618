/*
 * Enabling the component asks the shared reward object for a new item; disabling it resets that
 * object's timer from the remote config.
 */
#include "game/economy/offers/RewardItemController.h"

#include "game/services/config/RemoteConfigControl.h"
#include "game/services/offers/Config.h"
#include "game/services/offers/GetRewardInGame.h"

void RewardItemController::WhenEnabled() {
    Config::getRewardInGame->ChangeItem();
}

void RewardItemController::WhenDisabled() {
    // Unless both objects exist, the timer is left alone.
    if (!Config::getRewardInGame || !RemoteConfigControl::instance) return;
    Config::getRewardInGame->timer = static_cast<float>(RemoteConfigControl::instance->time_Countdown_RewardItem);
}
