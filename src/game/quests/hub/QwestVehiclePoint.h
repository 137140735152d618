#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace Game::GlobalComponent::Qwest {

class BaseTask;

/// A pooled target that the player must drive into.
class QwestVehiclePoint : public Engine::Component {
public:
    std::shared_ptr<BaseTask> Task;

    void SetRadius(float radius);

    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;
};

}  // namespace Game::GlobalComponent::Qwest
