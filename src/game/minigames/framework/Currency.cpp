#include "game/minigames/framework/Currency.h"

#include "engine/math/Math.h"
#include "game/player/progress/PlayerInfoManager.h"

namespace Code::Game::Gambles {

using namespace Engine;

using ::Game::Character::PlayerInfoManager;

int Currency::GetValue() {
    return PlayerInfoManager::Money();
}

void Currency::AddValue(int value) {
    // Saturates: a prize on top of a full purse must not wrap round and empty it.
    PlayerInfoManager::SetMoney(Math::TruncateToInt(static_cast<double>(GetValue()) + value));
}

}  // namespace Code::Game::Gambles
