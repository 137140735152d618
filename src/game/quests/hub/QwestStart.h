#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace Game::GlobalComponent::Qwest {

/// The pooled trigger that starts a quest.
class QwestStart : public Engine::Component {
public:
    std::shared_ptr<class Qwest> Qwest;

    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;
};

}  // namespace Game::GlobalComponent::Qwest
