/*
 * Carries out each kind of help once it has been accepted, by changing the player, the last
 * vehicle, the purse or the quest timer through their managers. The amounts come from each
 * component's own fields, mostly as a share of a maximum.
 */
#include "game/services/help/HelpfulAds.h"

#include "game/combat/weapons/WeaponController.h"
#include "game/player/body/Player.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/quests/views/QwestTimerManager.h"
#include "game/services/offers/AdOffers.h"
#include "game/ui/hud/InGameLogManager.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/damage/VehicleStatus.h"

using Game::Character::CharacterController::PlayerManager;

namespace Game::GlobalComponent::HelpfulAds {

void AmmoAds::HelpAccepted() {
    const auto player = PlayerManager::Instance()->Player;
    // Bare hands take no ammunition.
    if (player->WeaponController()->CurrentWeapon()) player->AddAmmoForCurrentWeapon();
}

void HealingAds::HelpAccepted() {
    const auto player = PlayerManager::Instance()->Player;
    // Health below zero is lifted to 1 first, so the deficit does not eat up the healing. With a
    // maximum of 100 and a share of 0.25, health of -30 becomes 1 before 25 is added.
    if (player->Health->Current < 0) player->Health->Current = 1;
    player->AddHealth(player->Health->Max * HealProcent);
    InGameLogManager::Instance()->RegisterNewMessage(
        MessageType::HealthPack, fmt::format("{}% ", Engine::Math::TruncateToInt(HealProcent * 100)));
}

void MoneyAds::HelpAccepted() {
    // The gem branch returns here, so the log message is registered for money alone.
    if (ByGems) return AdOffers::GiveGems(AddedMoney);
    AdOffers::GiveMoney(AddedMoney);
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::Money, std::to_string(AddedMoney));
}

void RepairAds::HelpAccepted() {
    const auto vehicle = Character::PlayerInteractionsManager::Instance()->LastDrivableVehicle();
    // There may be no last vehicle, and then the help has no effect.
    if (!vehicle) return;
    const auto status = vehicle->GetVehicleStatus();
    status->Repair(status->Health->Max * RepairProcent);
}

void SecondBreathAds::HelpAccepted() {
    auto& stamina = PlayerManager::Instance()->Player->stats.stamina;
    stamina.Change(stamina.Max * RecoveryProcent);
}

void TimeAds::HelpAccepted() {
    Qwest::QwestTimerManager::Instance()->AddAdditionalTimeOfProcentMaxTime(ProcentTime);
}

}  // namespace Game::GlobalComponent::HelpfulAds
