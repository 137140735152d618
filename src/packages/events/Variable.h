#pragma once

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/Forward.h"
#include "engine/core/Asset.h"
#include "engine/math/Vec2.h"
#include "packages/events/Listeners.h"

namespace Events {

/// A value held in an asset, with `Add` and `Remove` for its listeners. They run newest first, and on every set, even
/// of an equal value. Content gives the first value with `SetSilently`.
template <class T>
class Variable : public Engine::Asset, public Listeners<const T&> {
public:
    /// A record may be edited in place; `Raise` then tells the listeners.
    T& Value() { return value; }
    const T& Value() const { return value; }

    void SetValue(T next) {
        SetSilently(std::move(next));
        Raise();
    }
    void SetSilently(T next) { value = Limited(std::move(next)); }
    void Raise() const { this->CallNewestFirst(value); }

protected:
    virtual T Limited(T next) const { return next; }

private:
    T value{};
};

class BoolVariable : public Variable<bool> {};
class IntVariable : public Variable<int> {};
class Vec2Variable : public Variable<Engine::Vec2> {};
class ObjectVariable : public Variable<Engine::Ref<Engine::SceneObject>> {};

/// A number that is kept within its bounds.
class FloatVariable : public Variable<float> {
public:
    float Min = -std::numeric_limits<float>::infinity();
    float Max = std::numeric_limits<float>::infinity();

protected:
    float Limited(float next) const override { return std::clamp(next, Min, Max); }
};

}  // namespace Events
