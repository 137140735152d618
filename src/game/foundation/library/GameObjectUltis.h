/*
 * Forwards to the object's own GetOrAddComponent, so object must not be null.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Finds or adds a component.
class GameObjectUltis {
public:
    template <class T>
    static Engine::Ref<T> GetOrAddComponent(Engine::Ref<Engine::SceneObject> object) {
        return object->GetOrAddComponent<T>();
    }
};
