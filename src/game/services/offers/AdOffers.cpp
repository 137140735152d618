/*
 * Gives the reward popups and buttons one shared way to show a rewarded video, pay out and
 * announce the result. Payouts read the current balance from PlayerInfoManager and write back the
 * sum.
 */
#include "game/services/offers/AdOffers.h"

#include "engine/physics/Collider.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/Manager.h"

using Game::Character::PlayerInfoManager;

namespace AdOffers {

void Watch(const Engine::Referent* owner, const std::string& placement, std::function<void()> reward) {
    // The guard is tied to the owner, so a reward that captures the owner's `this` does not run
    // after the owner is gone.
    AdsManager::instance->ShowRewardVideo(Engine::Guarded(owner, std::move(reward)), placement);
}

// Summed in double precision, because a full purse is close to the largest int.
void GiveMoney(int amount) {
    PlayerInfoManager::SetMoney(Engine::Math::TruncateToInt(static_cast<double>(PlayerInfoManager::Money()) + amount));
}

void GiveGems(int amount) {
    PlayerInfoManager::SetGems(PlayerInfoManager::Gems() + amount);
}

void AnnounceClaim(int amount, const std::string& currency) {
    Manager::ShowMessage(fmt::format("Claim {} {}", amount, currency));
}

bool IsPlayer(Engine::Ref<Engine::Collider> collider) {
    return collider->Object().Tag() == "Player";
}

}  // namespace AdOffers
