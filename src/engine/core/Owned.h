#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace Engine {

/// Owns one polymorphic record and copies it deeply, with its derived type. `Owned<Task> task = KillTask{...};`
template <class T>
class Owned {
public:
    Owned() = default;
    Owned(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Owned(U value) {
        Emplace<U>(std::move(value));
    }

    Owned(const Owned& other) : record(other.record ? other.copy(*other.record) : nullptr), copy(other.copy) {}
    Owned(Owned&&) noexcept = default;
    Owned& operator=(Owned other) noexcept {
        record = std::move(other.record);
        copy = other.copy;
        return *this;
    }

    /// Replaces the record by a new `U` and returns it for filling in.
    template <class U = T, class... Args>
    U& Emplace(Args&&... arguments) {
        auto made = std::make_shared<U>(std::forward<Args>(arguments)...);
        copy = [](const T& original) -> std::shared_ptr<T> {
            return std::make_shared<U>(static_cast<const U&>(original));
        };
        record = made;
        return *made;
    }

    T* Get() const { return record.get(); }
    T* operator->() const {
        if (!record) Detail::ThrowMissing(typeid(T));
        return record.get();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return record != nullptr; }

private:
    std::shared_ptr<T> record;  // Never shared; this kind of pointer lets T be incomplete in the holder's header.
    std::shared_ptr<T> (*copy)(const T&) = nullptr;
};

}  // namespace Engine
