/*
 * Lets a component switch itself on and off and host routines and delayed calls, and keeps the
 * descriptions of component classes. Delayed calls are themselves small coroutines, started
 * through RoutineRun like routines but under another kind, so each sort can be stopped without
 * touching the other.
 */
#include "engine/core/Component.h"

#include <deque>

#include "engine/core/Log.h"
#include "engine/core/detail/ComponentClass.h"
#include "engine/core/detail/Lifecycle.h"
#include "engine/core/detail/RoutineRun.h"

namespace Engine {

using Detail::RoutineRun;

namespace {

Wait Delay(float seconds, Clock clock) {
    return clock == Clock::Real ? RealSeconds(seconds) : Seconds(seconds);
}

// Parameters are taken by value because the coroutine outlives the call that started it;
// references could dangle after the wait.
Routine CallOnce(float delay, std::function<void()> call, Clock clock) {
    co_await Delay(delay, clock);
    call();
}

Routine CallForEver(Ref<Component> host, float delay, float period, std::function<void()> call, Clock clock) {
    // A delay of 1 and a period of 0.5 wait 1 second before the first call and 0.5 after each one.
    // The period is counted from the end of a call, so late frames are not made up for.
    for (co_await Delay(delay, clock);; co_await Delay(period, clock)) Shielded(host.Get(), "a repeating call", call);
}

}  // namespace

const std::string& Component::ClassName() const {
    static const std::string unattached = "Component";
    // The class is unknown until a description has been set, so a constructor gets the general
    // name.
    return componentClass ? componentClass->Name : unattached;
}

void Component::SetEnabled(bool value) {
    // Set before the update, which is skipped while there is no object; the flag alone is kept
    // then.
    enabled = value;
    if (object) Detail::Lifecycle::UpdateRunning(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (dying || Detail::Lifecycle::IsBeingDestroyed(Object())) return nullptr;
    // Only routines need an active object; CallLater and CallRepeatedly make no such check.
    if (!object->IsActiveInScene()) {
        Log::Error("{} cannot start a routine: \"{}\" is inactive", ClassName(), object->Name());
        return nullptr;
    }
    return RoutineRun::Start(*this, std::move(routine), RoutineRun::Kind::Routine);
}

void Component::StopAllRoutines() {
    RoutineRun::StopHosted(*this, RoutineRun::Kind::Routine);
}

RoutineHandle Component::CallLater(float delay, std::function<void()> call, Clock clock) {
    if (dying) return nullptr;
    return RoutineRun::Start(*this, CallOnce(delay, std::move(call), clock), RoutineRun::Kind::DelayedCall);
}

RoutineHandle Component::CallRepeatedly(float delay, float period, std::function<void()> call, Clock clock) {
    if (dying) return nullptr;
    return RoutineRun::Start(*this, CallForEver(this, delay, period, std::move(call), clock),
                             RoutineRun::Kind::DelayedCall);
}

void Component::CancelDelayedCalls() {
    RoutineRun::StopHosted(*this, RoutineRun::Kind::DelayedCall);
}

Detail::ComponentClass& Detail::DescribeClass(const std::type_info& type, HookSet hooks, int order,
                                              Component* (*copy)(const Component&)) {
    // A deque keeps its elements in place as it grows at the end, so references returned earlier
    // stay valid and SetOrder can still change them.
    static auto& classes = *new std::deque<ComponentClass>;
    classes.push_back({ShortTypeName(type), hooks, order, copy});
    return classes.back();
}

void Detail::SetOrder(ComponentClass& description, int order) {
    description.Order = order;
}

}  // namespace Engine
