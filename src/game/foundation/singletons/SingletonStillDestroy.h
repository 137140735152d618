#pragma once

#include "engine/core/Component.h"

/// Base of a manager that is registered from its waking to its destruction.
template <class T>
class SingletonStillDestroy : public Engine::Component {
public:
    static Engine::Ref<T> Instance() { return _instance; }

    void WhenAwake() override { _instance = static_cast<T*>(this); }
    void WhenDestroyed() override { _instance = nullptr; }

private:
    static inline Engine::Ref<T> _instance;
};
