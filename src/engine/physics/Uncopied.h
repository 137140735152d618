#pragma once

#include <memory>

namespace Engine::Detail {

/// A component's run-time state of a type that its header only names. A copy of the component starts without any.
template <class T>
class Uncopied {
public:
    Uncopied() = default;
    Uncopied(const Uncopied&) {}
    Uncopied& operator=(const Uncopied&) = delete;

    T* Get() const { return state.get(); }

    template <class Owner>
    T& GetOrMake(const Owner& owner) const {
        if (!state) state = std::make_shared<T>(const_cast<Owner&>(owner));
        return *state;
    }

private:
    mutable std::shared_ptr<T> state;
};

}  // namespace Engine::Detail
