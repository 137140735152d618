#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::Character::Utils {

/// Finds or makes the rig's root object and the single components that live under it.
class CameraInstance {
public:
    static constexpr const char* RootName = "GameCamera";

    static Engine::Ref<Engine::SceneObject> GetCameraRoot();

    template <class T>
    static Engine::Ref<T> CreateInstance(const std::string& name) {
        if (const auto existing = GetCameraRoot()->GetComponentInChildren<T>()) return existing;
        return CreateChild(name)->AddComponent<T>();
    }

private:
    static inline Engine::Ref<Engine::SceneObject> cameraRoot;

    static Engine::Ref<Engine::SceneObject> CreateChild(const std::string& name);
};

}  // namespace Game::Character::Utils
