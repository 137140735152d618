#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/controls/ControlsType.h"

namespace Game::Managers {

/// Switches that hold for the whole game.
class GameManager : public Engine::Component {
public:
    static inline bool ShowDebugs = false;

    bool IsTransformersGame = false;  ///< Fallen robots drop energy.
    std::vector<Game::GlobalComponent::ControlsType> TransformationTypes;

    static Engine::Ref<GameManager> Instance();

    void WhenAwake() override;

private:
    static inline Engine::Ref<GameManager> instance;
};

}  // namespace Game::Managers
