#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace Engine {

class Referent;

/// Thrown when an empty `Ref` is used. It ends the current callback, not the game.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A slot of the table of living things, and which of that slot's tenants is meant.
struct RefId {
    std::uint32_t Slot = 0;
    std::uint32_t Generation = 0;

    bool operator==(const RefId&) const = default;
};

namespace Detail {

struct Slot {
    Referent* Target = nullptr;
    std::uint32_t Generation = 0;
    std::uint32_t CopySlot = 0;  ///< Reserved for the target's copy while its tree is being copied.
};

extern Slot* slots;
extern bool copyingTree;

[[gnu::always_inline]] inline Referent* Resolve(RefId id) {
    const Slot& slot = slots[id.Slot];
    return slot.Generation == id.Generation ? slot.Target : nullptr;
}

RefId Remap(RefId id);
void ReserveCopy(const Referent& original);
[[noreturn]] void ThrowMissing(const std::type_info& type);

}  // namespace Detail

/// Anything that a `Ref` can name: scene objects, components, assets, and plain records that own listeners or
/// routines. A copy is a new thing with its own identity.
class Referent {
public:
    Referent();
    Referent(const Referent& original);
    Referent& operator=(const Referent&) { return *this; }
    virtual ~Referent();

    RefId Identity() const { return identity; }
    /// Unique and stable for the run; never 0.
    int InstanceId() const { return instanceId; }
    /// False once destroyed, although the memory lasts to the end of the frame.
    bool Exists() const { return Detail::Resolve(identity) != nullptr; }

protected:
    /// Empties every `Ref` to this.
    void Retire();

private:
    RefId identity;
    int instanceId;
};

/// Holds a `Referent` without owning it. Reads as empty once the target is destroyed, yet stays usable as a map key.
/// `T` may be incomplete where the `Ref` is only stored, and may be an interface of the target.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    constexpr explicit Ref(RefId identity) : id(identity) {}

    template <class U>
        requires std::is_convertible_v<std::remove_const_t<U>*, T*>
    Ref(U* target) {
        if (!target) return;
        if constexpr (std::is_base_of_v<Referent, U>) {
            id = static_cast<const Referent*>(target)->Identity();
        } else {
            id = dynamic_cast<const Referent&>(*target).Identity();
        }
    }

    template <class U>
        requires(std::is_polymorphic_v<U> && std::is_convertible_v<std::remove_const_t<U>*, T*>)
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : id(other.Id()) {}

    [[gnu::always_inline]] Ref(const Ref& other) : id(Detail::copyingTree ? Detail::Remap(other.id) : other.id) {}
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref& other) {
        id = Detail::copyingTree ? Detail::Remap(other.id) : other.id;
        return *this;
    }
    Ref& operator=(Ref&&) noexcept = default;

    /// The target or null. Keep the pointer no longer than the current call.
    [[gnu::always_inline]] T* Get() const {
        if constexpr (std::is_base_of_v<Referent, T>) {
            return static_cast<T*>(Detail::Resolve(id));
        } else {
            return dynamic_cast<T*>(Detail::Resolve(id));
        }
    }

    T* operator->() const {
        T* target = Get();
        if (!target) Detail::ThrowMissing(typeid(T));
        return target;
    }
    T& operator*() const { return *operator->(); }
    [[gnu::always_inline]] explicit operator bool() const { return Detail::Resolve(id) != nullptr; }

    /// The same target as a `U`, or empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return Is<U>() ? Ref<U>(id) : Ref<U>();
    }
    template <class U>
    bool Is() const {
        return dynamic_cast<U*>(Detail::Resolve(id)) != nullptr;
    }

    RefId Id() const { return id; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return id == other.Id();
    }
    bool operator==(const Referent* other) const { return Detail::Resolve(id) == other; }
    bool operator==(const Referent& other) const { return id == other.Identity(); }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    RefId id;
};

template <class T>
Ref(T*) -> Ref<std::remove_const_t<T>>;

/// A reference that `Instantiate` leaves alone, so that a copy can name the template it came from.
template <class T>
class Template {
public:
    Template() = default;
    Template(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Template(const Ref<U>& target) : id(target.Id()) {}

    Ref<T> Get() const { return Ref<T>(id); }
    operator Ref<T>() const { return Get(); }
    T* operator->() const { return Get().operator->(); }
    explicit operator bool() const { return Detail::Resolve(id) != nullptr; }
    bool operator==(const Template&) const = default;

private:
    RefId id;
};

/// Wraps a callback so that it does nothing once `owner` is gone.
template <class F>
auto Guarded(const Referent* owner, F callback) {
    return [id = owner->Identity(), callback = std::move(callback)](auto&&... arguments) mutable {
        if (Detail::Resolve(id)) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const noexcept { return ref.Id().Slot; }
};
