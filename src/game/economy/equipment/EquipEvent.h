#pragma once

#include "engine/core/Ref.h"

namespace Game::Character::CharacterController {
class Player;
}

namespace Game::Items {

class GameItem;

/// Sent on the bus when an item goes on or comes off.
struct EquipEvent {
    Engine::Ref<GameItem> gameItem;
    Engine::Ref<Character::CharacterController::Player> player;
    bool isEquip = false;
};

}  // namespace Game::Items
