#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Events {

/// Keeps copies of one template as its children. A copy is free again as soon as it is inactive.
class ObjectPooler : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> Original;

    /// A free copy, or a new one, switched on.
    Engine::Ref<Engine::SceneObject> Take() {
        for (const auto& copy : Object().Children()) {
            if (!copy->IsActive()) {
                copy->SetActive(true);
                return copy;
            }
        }
        const auto copy = Engine::Instantiate(Original, Object());
        copy->SetActive(true);
        return copy;
    }
};

}  // namespace Events
