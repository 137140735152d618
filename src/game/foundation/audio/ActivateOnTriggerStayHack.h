#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::GlobalComponent {

/// Makes the physics report lasting trigger contacts for its object.
class ActivateOnTriggerStayHack : public Engine::Component {
public:
    void WhenTriggerStays(Engine::Ref<Engine::Collider> /*other*/) override {}
};

}  // namespace Game::GlobalComponent
