#pragma once

#include "engine/core/Ref.h"

namespace Game::Enemy {
class HumanoidNPC;
}  // namespace Game::Enemy

namespace Kr::Scripts {

/// One kind of passenger.
struct GuestTaxiConfig {
    Engine::Ref<Game::Enemy::HumanoidNPC> npc;
    float factorPrice = 1.0f;
    float weightRate = 0.0f;  ///< Relative chance.
};

}  // namespace Kr::Scripts
