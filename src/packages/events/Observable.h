#pragma once

#include <utility>

#include "engine/core/Event.h"

namespace Events {

/// A value that tells of its changes, through its three events in turn. Setting an equal value tells nobody.
template <class T>
class Observable {
public:
    Engine::Event<> Changed;
    Engine::Event<T> ChangedTo;
    Engine::Event<T, T> ChangedFromTo;

    Observable() = default;
    explicit Observable(T initial) : value(std::move(initial)) {}

    const T& Value() const { return value; }
    void SetValue(T next) {
        if (next == value) return;
        const T previous = std::exchange(value, next);
        Changed.Raise();
        ChangedTo.Raise(next);
        ChangedFromTo.Raise(previous, next);
    }

private:
    T value{};
};

}  // namespace Events
