#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/math/Color.h"

/// Small helpers for objects, layers and colours.
class ExtensionMethods {
public:
    template <class T>
    static Engine::Ref<T> MyGetComponent(Engine::Ref<Engine::SceneObject> object) {
        return object ? object->GetComponent<T>() : nullptr;
    }

    /// The children are detached at once and destroyed at the end of the frame.
    static void DestroyChildrens(Engine::Ref<Engine::SceneObject> parent);
    static bool LayerInMask(Engine::LayerMask mask, int layer);
    static bool IsEqualTo(Engine::Color color, Engine::Color other, float accuracy);
};
