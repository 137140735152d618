#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Event.h"

namespace Events {

/// The listener list of this package. It differs from `Engine::Event` in that a method added twice counts once, and
/// one removed during a raise is skipped. A listener may take all of the arguments or none. Copies start empty.
template <class... Args>
class Listeners {
public:
    Listeners() = default;
    Listeners(const Listeners&) {}
    Listeners& operator=(const Listeners&) = delete;

    /// `Add(this, &T::Method)` or `Add(this, lambda)`.
    template <class T, class F>
    void Add(T* owner, F listener) {
        const auto key = Engine::ListenerKey::Of(owner, listener);
        std::erase_if(entries, [](const auto& entry) { return entry->Key.IsOrphan(); });
        if (std::is_member_function_pointer_v<F> &&
            std::any_of(entries.begin(), entries.end(), [&](const auto& entry) { return entry->Key == key; })) {
            return;
        }
        entries.push_back(std::make_shared<Entry>());
        entries.back()->Key = key;
        entries.back()->Call.Add(owner, std::move(listener));
    }

    template <class F>
    void Remove(const Engine::Ref<Engine::Referent>& owner, F method) {
        RemoveIf(
            [key = Engine::ListenerKey::Of(owner, method)](const Engine::ListenerKey& other) { return other == key; });
    }
    /// Removes every listener of this owner, lambdas included.
    void RemoveAll(const Engine::Ref<Engine::Referent>& owner) {
        RemoveIf([&](const Engine::ListenerKey& key) { return key.Owner == owner; });
    }

protected:
    void CallOldestFirst(Args... arguments) const {
        for (const auto& entry : Entries(entries)) entry->Call.Raise(arguments...);
    }
    void CallNewestFirst(Args... arguments) const {
        for (const auto& entry : Entries(entries.rbegin(), entries.rend())) entry->Call.Raise(arguments...);
    }

private:
    struct Entry {
        Engine::ListenerKey Key;
        Engine::Event<Args...> Call;  ///< Emptied on removal, so that a raise under way passes it by.
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    template <class Test>
    void RemoveIf(Test test) {
        std::erase_if(entries, [&](const auto& entry) {
            const bool removed = test(entry->Key);
            if (removed) entry->Call.Clear();
            return removed;
        });
    }

    Entries entries;
};

/// Listeners that anyone may raise, oldest first.
template <class... Args>
class Channel : public Listeners<Args...> {
public:
    void Raise(Args... arguments) const { this->CallOldestFirst(arguments...); }
};

}  // namespace Events
