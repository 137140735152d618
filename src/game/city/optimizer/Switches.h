#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/RigidBody.h"

// What the detail and culling actions do to their lists. Entries that have been destroyed are passed over.
namespace Culvane {

template <class T>
void SetAllEnabled(const std::vector<Engine::Ref<T>>& components, bool value) {
    for (const auto& component : components) {
        if (component) component->SetEnabled(value);
    }
}

inline void SetAllActive(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool value) {
    for (const auto& object : objects) {
        if (object) object->SetActive(value);
    }
}

inline void SetAllKinematic(const std::vector<Engine::Ref<Engine::RigidBody>>& bodies, bool value) {
    for (const auto& body : bodies) {
        if (body) body->SetKinematic(value);
    }
}

}  // namespace Culvane
