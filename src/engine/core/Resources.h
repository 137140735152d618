#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

/// Templates and assets that code asks for by name. Content registers them.
namespace Engine::Resources {

/// `make` runs at the first request.
void Register(const std::string& name, std::function<Ref<Referent>()> make);
Ref<Referent> Find(const std::string& name);

/// Empty when there is no such resource or it is no `T`. A component is looked for on the template's root.
template <class T>
Ref<T> Load(const std::string& name) {
    const Ref<Referent> found = Find(name);
    if constexpr (std::is_base_of_v<Component, T>) {
        if (const auto root = found.As<SceneObject>()) return root->GetComponent<T>();
    }
    return found.As<T>();
}

}  // namespace Engine::Resources
