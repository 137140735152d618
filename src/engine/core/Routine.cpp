/*
 * Translates what a coroutine awaits into a wait or a nested routine on its `RoutineRun`, and lets
 * handles query or stop a run through its identity.
 */
#include "engine/core/Routine.h"

#include "engine/core/detail/RoutineRun.h"

namespace Engine {

Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

bool RoutineHandle::IsRunning() const {
    return Detail::Resolve(id) != nullptr;
}

void RoutineHandle::Stop() const {
    if (const Ref<Detail::RoutineRun> run{id}) run->Stop();
}

Routine::Suspension Routine::promise_type::await_transform(const Wait& wait) {
    // A condition that already holds skips the suspension, but only while the run exists; a run
    // that is gone suspends here without a new wait.
    if (wait.For == Wait::Kind::Condition && wait.IsOver()) return {.Skipped = Run->Exists()};
    Run->WaitFor(wait);
    return {};
}

Routine::Suspension Routine::promise_type::await_transform(Routine inner) {
    // The inner routine's error is reached through this pointer and rethrown in the outer one when
    // it resumes.
    return {.InnerError = Run->Push(std::move(inner))};
}

Routine::Suspension Routine::promise_type::await_transform(RoutineHandle other) {
    return await_transform(Until([other] { return !other.IsRunning(); }));
}

}  // namespace Engine
