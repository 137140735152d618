#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Ref.h"

namespace Engine {

namespace Detail {
class RoutineRun;
}

/// What a routine waits for. Made by the functions below; it can be kept and awaited again.
struct Wait {
    enum class Kind { Frame, Step, FrameEnd, GameTime, RealTime, Condition };

    Kind For = Kind::Frame;
    float Duration = 0;
    std::function<bool()> IsOver;
};

inline Wait NextFrame() {
    return {};
}
/// Resumes after the next physics step.
inline Wait NextStep() {
    return {Wait::Kind::Step};
}
/// Resumes after drawing.
inline Wait EndOfFrame() {
    return {Wait::Kind::FrameEnd};
}
/// Game time, so it stands still at time scale 0. Any wait lasts at least to the next frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}
/// Tested at once, and then every frame.
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}
Wait While(std::function<bool()> condition);

/// Names a started routine or a delayed call. Awaiting it waits for that routine's end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}
    explicit RoutineHandle(RefId identity) : id(identity) {}

    bool IsRunning() const;
    /// Harmless when the routine has ended. From inside the routine, its current step still finishes.
    void Stop() const;

private:
    RefId id;
};

/// A timed sequence, written as a coroutine and run with `Component::StartRoutine`. It can await a `Wait`, another
/// `Routine` (which then runs inside it) or a `RoutineHandle`.
///
/// A member function of a `Referent` ends with that object, whoever hosts it. Parameters go by value, and a lambda is
/// never a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Suspension {
        bool Skipped = false;
        std::exception_ptr* InnerError = nullptr;

        bool await_ready() const noexcept { return Skipped; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const {
            if (InnerError && *InnerError) std::rethrow_exception(std::exchange(*InnerError, nullptr));
        }
    };

    struct promise_type {
        promise_type() = default;
        template <class Self, class... Rest>
            requires std::is_base_of_v<Referent, std::remove_cvref_t<Self>>
        promise_type(Self& self, Rest&...) : Owner(static_cast<const Referent&>(self).Identity()) {}

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }

        Suspension await_transform(const Wait& wait);
        Suspension await_transform(Routine inner);
        Suspension await_transform(RoutineHandle other);

        RefId Owner;
        Detail::RoutineRun* Run = nullptr;
        std::exception_ptr Error;
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

private:
    friend class Detail::RoutineRun;

    explicit Routine(Handle handle) : coroutine(handle) {}

    Handle coroutine;
};

}  // namespace Engine
