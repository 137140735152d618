#pragma once

#include "engine/core/Component.h"

namespace Game::Mission::Boss {

class SelectPlayerTransformDecision;

/// Tells the bosses where to find the player that it sits on.
class PlayerTransformTracker : public Engine::Component {
public:
    Engine::Ref<SelectPlayerTransformDecision> m_PlayerTransformDecision;

    void WhenEnabled() override;
};

}  // namespace Game::Mission::Boss
