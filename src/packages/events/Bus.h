#pragma once

#include "packages/events/Listeners.h"

namespace Events {

/// Carries records by their type, inside the raising call.
///
///     Events::Bus::Add<KillEvent>(this, &Combo::OnKill);  // void OnKill(const KillEvent&), or no parameter
///     Events::Bus::Raise(KillEvent{victim});
class Bus {
public:
    template <class Record, class T, class F>
    static void Add(T* owner, F listener) {
        channel<Record>.Add(owner, std::move(listener));
    }
    template <class Record, class F>
    static void Remove(const Engine::Ref<Engine::Referent>& owner, F method) {
        channel<Record>.Remove(owner, method);
    }
    template <class Record>
    static void RemoveAll(const Engine::Ref<Engine::Referent>& owner) {
        channel<Record>.RemoveAll(owner);
    }
    template <class Record>
    static void Raise(const Record& record) {
        channel<Record>.Raise(record);
    }

private:
    template <class Record>
    static inline Channel<const Record&> channel;
};

}  // namespace Events
