/*
 * Declares a panel that polls the active power-ups on a timer instead of being told of changes.
 * WhenAwake sets up the timer and the image that the check uses, so it has to run before the other
 * two hooks.
 */
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Containers.h"
#include "game/foundation/updates/SlowUpdateProc.h"

namespace Game::Items {

class GameItemPowerUp;
class PowerUpTimeStatusItem;

/// The HUD panel with a tile for each running power-up.
class PowerUpTimeStatusPanel : public Engine::Component {
public:
    static constexpr float CheckActualPowerUpPeriod = 2.0f;  ///< Seconds.

    Engine::Ref<Engine::SceneObject> ContentContainer;
    Engine::Ref<PowerUpTimeStatusItem> StatusItemPrefab;
    Engine::Ref<Engine::Gui::RatioFitter> RatioFitter;
    Engine::Ref<Engine::Gui::GridLayout> GridLayoutGroup;
    // Added to the number of tiles to give the panel's aspect ratio.
    float AdditionalAspectRatio = 0.5f;
    int MaxShowedItemsCount = 0;         ///< 0 for no limit.
    int MinRemainingDurationToShow = 0;  ///< Seconds; 0 for no limit.

    void CheckActualPowerUp();
    void FillContent();

    void WhenAwake() override;
    void WhenEnabled() override;
    void EachStep() override;

private:
    // Holds the same power-ups as the map below, in the order their tiles were made. Change both
    // together, since the check looks up each ended one in the map.
    std::vector<Engine::Ref<GameItemPowerUp>> trackedPowerUps;
    Engine::OrderedMap<Engine::Ref<GameItemPowerUp>, Engine::Ref<PowerUpTimeStatusItem>> powerUpToStatus;
    GlobalComponent::SlowUpdateProc slowUpdateProc;
    Engine::Ref<Engine::Gui::Image> image;
    float lastAspectRatio = 0.0f;
};

}  // namespace Game::Items
