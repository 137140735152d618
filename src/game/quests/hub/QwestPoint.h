#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace Game::GlobalComponent::Qwest {

class BaseTask;

/// A pooled target that the player reaches in any way.
class QwestPoint : public Engine::Component {
public:
    std::shared_ptr<BaseTask> Task;
};

}  // namespace Game::GlobalComponent::Qwest
