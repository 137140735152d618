#pragma once

#include "engine/core/Component.h"

namespace Game::Character {
class PlayerInteractionsManager;
}

namespace Game::GPS {
class GPSManager;
}

/// Switches the road-graph GPS on only while the player is in a vehicle.
class GPSEnableHelper : public Engine::Component {
public:
    void EachFrame() override;

    void WhenStarted() override;

private:
    Engine::Ref<Game::GPS::GPSManager> gpsManager;
    Engine::Ref<Game::Character::PlayerInteractionsManager> playerIntManager;
    bool inVehicle = false;
};
