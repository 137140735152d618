#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Asset.h"
#include "engine/math/Color.h"

namespace Game::Mission {

/// Something that a won fight pays.
class MissionReward : public Engine::Asset {
public:
    Engine::Ref<Engine::Sprite> icon;
    Engine::Color iconColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::string title;

    virtual void Award() = 0;
};

}  // namespace Game::Mission
