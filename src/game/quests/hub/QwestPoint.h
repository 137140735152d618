#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace Game::GlobalComponent::Qwest {

class BaseTask;

/// A pooled target that the player reaches in any way.
class QwestPoint : public Engine::Component {
public:
    std::shared_ptr<BaseTask> Task;

    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;
};

}  // namespace Game::GlobalComponent::Qwest
