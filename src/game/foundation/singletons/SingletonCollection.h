#pragma once

#include "engine/core/Ref.h"
#include "packages/events/Collection.h"

namespace OmbrixEngine::Core {

/// Base of a list asset of U that is its own static instance from the moment it is loaded.
template <class T, class U>
class SingletonCollection : public Events::Collection<U> {
public:
    static Engine::Ref<T> Instance() { return instance; }

    void WhenLoaded() override {
        Events::Collection<U>::WhenLoaded();
        instance = static_cast<T*>(this);
    }

private:
    static inline Engine::Ref<T> instance;
};

}  // namespace OmbrixEngine::Core
