/*
 * Keeps a row of pooled tiles in step with the shared list of active power-ups. A check runs when
 * the panel is enabled and then periodically from the step hook: it returns the tiles of ended
 * power-ups, adds missing ones, and fits or hides the panel. A power-up may therefore wait up to a
 * period before its tile appears or goes.
 */
#include "game/economy/power_ups/PowerUpTimeStatusPanel.h"

#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RatioFitter.h"
#include "game/economy/equipment/StuffManager.h"
#include "game/economy/power_ups/GameItemPowerUp.h"
#include "game/economy/power_ups/PowerUpTimeStatusItem.h"
#include "game/foundation/pool/PoolManager.h"

namespace Game::Items {

using namespace Engine;
using GlobalComponent::PoolManager;

void PowerUpTimeStatusPanel::WhenAwake() {
    slowUpdateProc = GlobalComponent::SlowUpdateProc([this] { CheckActualPowerUp(); }, CheckActualPowerUpPeriod);
    image = GetComponent<Gui::Image>();
    lastAspectRatio = RatioFitter->Ratio;
}

void PowerUpTimeStatusPanel::WhenEnabled() {
    CheckActualPowerUp();
}

void PowerUpTimeStatusPanel::EachStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
}

void PowerUpTimeStatusPanel::CheckActualPowerUp() {
    std::erase_if(trackedPowerUps, [this](const Ref<GameItemPowerUp>& powerUp) {
        if (Contains(StuffManager::ActivePowerUps, powerUp)) return false;
        // The map is the way to the tile, so the tile goes back to the pool before its entry is
        // erased. The lookup relies on FillContent adding to both containers together.
        PoolManager::Instance()->ReturnToPool(powerUpToStatus.at(powerUp));
        powerUpToStatus.erase(powerUp);
        return true;
    });
    // What is left in the tracked list is all active, so equal sizes mean that nothing is missing.
    // Power-ups held back by a limit keep the sizes apart, and FillContent then tries again at
    // every check.
    if (trackedPowerUps.size() != StuffManager::ActivePowerUps.size()) FillContent();

    const bool hasTiles = !trackedPowerUps.empty();
    image->SetEnabled(hasTiles);
    GridLayoutGroup->SetEnabled(hasTiles);
    RatioFitter->SetEnabled(hasTiles);
    // Width follows the number of tiles: three tiles and an addition of 0.5 give a ratio of 3.5.
    if (hasTiles)
        RatioFitter->Ratio = lastAspectRatio = AdditionalAspectRatio + static_cast<float>(trackedPowerUps.size());
}

void PowerUpTimeStatusPanel::FillContent() {
    for (const Ref<GameItemPowerUp>& powerUp : StuffManager::ActivePowerUps) {
        // The panel is full, so no later power-up can fit either.
        if (MaxShowedItemsCount > 0 && SizeOf(trackedPowerUps) >= MaxShowedItemsCount) return;
        // With a limit of 30, a power-up with 45 seconds left is passed over now and gets its tile
        // at a check once 30 or fewer remain.
        const bool isTooEarly =
            MinRemainingDurationToShow > 0 && powerUp->RemainingDuration() > MinRemainingDurationToShow;
        if (isTooEarly || Contains(trackedPowerUps, powerUp)) continue;

        const auto tile = PoolManager::Instance()->GetFromPool(StatusItemPrefab);
        tile->Object().SetParent(ContentContainer, Keep::LocalPose);
        // A pooled tile may come from another parent, so its scale is set anew.
        tile->Object().SetLocalScale(Vec3::One);
        tile->Init(powerUp);
        trackedPowerUps.push_back(powerUp);
        powerUpToStatus[powerUp] = tile;
    }
}

}  // namespace Game::Items
