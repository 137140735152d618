#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

/// Who listens and with which function; listeners are removed by it.
struct ListenerKey {
    Ref<Referent> Owner;                       ///< Never set for a listener that lasts for ever.
    std::array<std::uintptr_t, 2> Function{};  ///< Zero for a lambda.

    template <class F>
    static ListenerKey Of(Ref<Referent> owner, const F& function) {
        ListenerKey key{std::move(owner)};
        if constexpr (std::is_member_function_pointer_v<F> || std::is_pointer_v<F>) {
            std::memcpy(key.Function.data(), &function, sizeof function);
        }
        return key;
    }

    bool IsOrphan() const { return Owner.Id() != RefId{} && !Owner; }
    bool operator==(const ListenerKey&) const = default;
};

/// The multicast callback. Listeners run oldest first, inside the raise, from a snapshot of the list, and are skipped
/// once their owner is gone. A listener may take all of the arguments or none.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    Event& operator=(const Event&) = default;

    /// A copy made by `Instantiate` keeps only what content bound, remapped.
    Event(const Event& other) {
        if (!Detail::copyingTree) {
            entries = other.entries;
        } else if (other.entries) {
            for (const Entry& entry : *other.entries) {
                if (entry.Bound) Edit().push_back(entry);
            }
        }
    }

    /// Listens at run time: `Add(this, &T::Method)` or `Add(this, lambda)`.
    template <class T, class F>
    void Add(T* owner, F listener) {
        Insert<T>(owner, std::move(listener), false);
    }
    template <class T, class F>
    void Add(const Ref<T>& owner, F listener) {
        Insert<T>(&*owner, std::move(listener), false);
    }
    /// Listens with a static function or a lambda that has no owner.
    template <class F>
    void Add(F listener) {
        Insert<Referent>(nullptr, std::move(listener), false);
    }

    /// Wires content: `Bind(panel, &Panel::Close)`. The binding is copied with its template.
    template <class T, class F>
    void Bind(const Ref<T>& target, F method) {
        Insert<T>(&*target, std::move(method), true);
    }
    /// Wires content with a lambda that captures only `Ref`s and values.
    template <class F>
    void Bind(F listener) {
        Insert<Referent>(nullptr, std::move(listener), true);
    }

    /// Removes the first listener added with this owner and method.
    template <class F>
    void Remove(const Ref<Referent>& owner, F method) {
        RemoveFirst(ListenerKey::Of(owner, method));
    }
    template <class... P>
    void Remove(void (*function)(P...)) {
        RemoveFirst(ListenerKey::Of(nullptr, function));
    }
    /// Removes every listener of this owner, lambdas included.
    void RemoveAll(const Ref<Referent>& owner) {
        if (entries) std::erase_if(Edit(), [&](const Entry& entry) { return entry.Key.Owner == owner; });
    }
    /// Removes what was added at run time and keeps what content bound.
    void RemoveAdded() {
        if (entries) std::erase_if(Edit(), [](const Entry& entry) { return !entry.Bound; });
    }
    void Clear() { entries.reset(); }

    template <class F>
    bool Contains(const Ref<Referent>& owner, F method) const {
        const ListenerKey key = ListenerKey::Of(owner, method);
        return Any([&](const Entry& entry) { return entry.Key == key; });
    }
    bool HasListeners() const {
        return Any([](const Entry& entry) { return !entry.Key.IsOrphan(); });
    }

    void Raise(Args... arguments) const {
        const auto snapshot = entries;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) {
            if (!entry.Key.IsOrphan()) entry.Call(entry.Key.Owner.Get(), arguments...);
        }
    }

private:
    struct Entry {
        ListenerKey Key;
        std::function<void(Referent*, Args...)> Call;
        bool Bound;
    };

    template <class T, class F>
    void Insert(T* owner, F listener, bool bound) {
        ListenerKey key = ListenerKey::Of(owner, listener);
        auto call = [listener = std::move(listener)]([[maybe_unused]] Referent* self,
                                                     [[maybe_unused]] Args... arguments) mutable {
            if constexpr (!std::is_member_function_pointer_v<F>) {
                if constexpr (std::is_invocable_v<F&, Args&...>) {
                    listener(arguments...);
                } else {
                    listener();
                }
            } else if constexpr (std::is_invocable_v<F, T*, Args&...>) {
                (static_cast<T*>(self)->*listener)(arguments...);
            } else {
                (static_cast<T*>(self)->*listener)();
            }
        };
        std::vector<Entry>& list = Edit();
        std::erase_if(list, [](const Entry& entry) { return entry.Key.IsOrphan(); });
        list.push_back({std::move(key), std::move(call), bound});
    }

    void RemoveFirst(const ListenerKey& key) {
        if (!entries) return;
        std::vector<Entry>& list = Edit();
        const auto found = std::find_if(list.begin(), list.end(), [&](const Entry& entry) { return entry.Key == key; });
        if (found != list.end()) list.erase(found);
    }

    template <class Test>
    bool Any(Test test) const {
        return entries && std::any_of(entries->begin(), entries->end(), test);
    }

    /// The list, made this event's own first when a raise or a copy still looks at it.
    std::vector<Entry>& Edit() {
        if (!entries) {
            entries = std::make_shared<std::vector<Entry>>();
        } else if (entries.use_count() > 1) {
            entries = std::make_shared<std::vector<Entry>>(*entries);
        }
        return *entries;
    }

    std::shared_ptr<std::vector<Entry>> entries;
};

}  // namespace Engine
