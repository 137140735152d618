#include "game/player/stats/StatsMas.h"

#include "engine/core/Containers.h"
#include "engine/math/Math.h"

namespace Game::Character::Stats {

// The level comes from the profile, which may be damaged or older than the table.
float StatsMas::ActualValue() const {
    if (values.empty()) return bonusvalue;
    return values[Engine::Math::ClampInt(SpentPoints, 0, Engine::SizeOf(values) - 1)] + bonusvalue;
}

}  // namespace Game::Character::Stats
