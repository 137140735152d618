#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"

/// Searches of all loaded scenes that take in inactive objects.
class MonoBehaviorExtension {
public:
    template <class T>
    static std::vector<Engine::Ref<T>> FindObjectsOfTypeAll() {
        return Engine::FindAllInScenes<T>(Engine::Inactive::Include);
    }

    /// Every component, as found at the first call since changeScene.
    static const std::vector<Engine::Ref<Engine::Component>>& Monos() {
        if (!listMono) listMono = FindObjectsOfTypeAll<Engine::Component>();
        return *listMono;
    }
    static void changeScene() { listMono.reset(); }

private:
    static inline std::optional<std::vector<Engine::Ref<Engine::Component>>> listMono;
};
