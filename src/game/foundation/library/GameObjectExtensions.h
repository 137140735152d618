#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"

/// Helpers for whole trees of objects.
class GameObjectExtensions {
public:
    template <class T>
    static bool IsDestroyed(const Engine::Ref<T>& reference) {
        return !reference;
    }

    static void SetLayerRecursively(Engine::Ref<Engine::SceneObject> object, int layer);
    static void DestroyAllChildren(Engine::Ref<Engine::SceneObject> object);
};
