/*
 * Compares the player's vehicle flag with the last state applied and switches the models only when
 * the two differ, not in every frame.
 */
#include "game/ui/map/HideMe.h"

#include "game/player/interaction/PlayerInteractionsManager.h"

using namespace Engine;
using Game::Character::PlayerInteractionsManager;

void HideMe::EachFrame() {
    const auto interactions = PlayerInteractionsManager::Instance();
    if (!interactions || Models.empty() || isHiden == interactions->sitInVehicle) return;
    isHiden = interactions->sitInVehicle;
    for (const auto& model : Models) model->SetActive(!isHiden);
}
