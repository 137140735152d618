#pragma once

#include "engine/core/Component.h"

namespace OmbrixEngine::Core {

/// Base of a manager that is made on demand, outlives scene loads and removes its later duplicates.
template <class T>
class PersistentSingleton : public Engine::Component {
public:
    /// Never empty.
    static Engine::Ref<T> Instance() {
        if (!_instance) _instance = Engine::FindInScenes<T>();
        if (!_instance) _instance = Engine::SceneObject::Create()->AddComponent<T>();
        return _instance;
    }

    static Engine::Ref<T> InstanceRaw() { return _instance; }

    /// An override calls this first.
    void WhenAwake() override {
        if (_instance && _instance != this) {
            Engine::Destroy(Object());
            return;
        }
        // Instance() may have found this one before it woke; it must be kept all the same.
        _instance = static_cast<T*>(this);
        Object().KeepAcrossScenes();
        _enabled = true;
    }

protected:
    static inline Engine::Ref<T> _instance;
    bool _enabled = false;  ///< This is the registered instance, not a duplicate on its way out.
};

}  // namespace OmbrixEngine::Core
