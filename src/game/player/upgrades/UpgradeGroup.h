#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/foundation/collections/BaseListScriptable.h"
#include "game/player/stats/StatsList.h"

namespace Game::Character::Stats {

/// The stats on one tab of the upgrade screen.
class UpgradeGroup : public BaseListScriptable<StatsList> {
public:
    Engine::Ref<Engine::Sprite> m_Icon;
};

}  // namespace Game::Character::Stats
