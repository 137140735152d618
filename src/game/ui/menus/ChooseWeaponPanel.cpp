/*
 * Opens and closes the panel inside callbacks given to the ad manager, so that the panel and the
 * pause change together.
 */
#include "game/ui/menus/ChooseWeaponPanel.h"

#include "game/services/ads/AdsManager.h"

#include "game/player/hero/KrCharacter.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/ui/menus/UIGame.h"

using namespace Engine;
using Game::Character::PlayerInteractionsManager;
using Game::UI::UIGame;

void ChooseWeaponPanel::OpenPanel() {
    const auto open = [this] {
        const auto interactions = PlayerInteractionsManager::Instance();
        // Tested inside the callback, as the player may have entered a vehicle or fallen since the
        // request; then the panel stays shut and the game isn't paused.
        if (interactions->inVehicle || interactions->Player()->CurrentRagdoll()) return;
        Object().SetActive(true);
        UIGame::Instance()->Pause();
    };
    AdsManager::instance->ShowAdUnit(Guarded(this, open), "FA_ChooseWeapon");
}

void ChooseWeaponPanel::ClosePanel() {
    const auto close = [this] {
        Object().SetActive(false);
        UIGame::Instance()->Resume();
    };
    AdsManager::instance->ShowAdUnit(Guarded(this, close), "FA_ClosePanel");
}
