#pragma once

#include "engine/core/Component.h"

namespace OmbrixEngine::Core {

/// Base of a manager that lives in a scene. T is the deriving class; when several wake, the last one wins.
template <class T>
class Singleton : public Engine::Component {
public:
    /// Searches the scenes while none is registered; empty when they hold none.
    static Engine::Ref<T> Instance() {
        if (!_instance) _instance = Engine::FindInScenes<T>();
        return _instance;
    }

    static Engine::Ref<T> InstanceRaw() { return _instance; }

    /// An override calls this first.
    void WhenAwake() override { _instance = static_cast<T*>(this); }

protected:
    static inline Engine::Ref<T> _instance;
};

}  // namespace OmbrixEngine::Core
