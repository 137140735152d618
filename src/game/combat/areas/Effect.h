#pragma once

#include "engine/core/Component.h"

namespace Game::Effects {

/// The base of effects that are started once and then put away.
class Effect : public Engine::Component {
public:
    virtual void Init() {}
    virtual void DeInit() {}
};

}  // namespace Game::Effects
