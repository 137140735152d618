/*
 * Runs coroutines as stacks, one per started routine, with only the top one resumed. Start() runs
 * a routine at once up to its first wait, and ResumeDue() later advances each run whose wait is
 * over. Stop() takes a run off its host's list and retires it, but the object and its coroutines
 * stay allocated until FreeEnded(), because a run may be stopped from inside its own coroutine.
 */
#include "engine/core/detail/RoutineRun.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine::Detail {

namespace {

/// Keeps a wait of a whole number of frames from slipping a frame through rounding.
constexpr double TimeSlack = 1e-5;

// Counts the calls of ResumeDue(), whatever their moment, so that a Step or FrameEnd wait begun
// during a pass is not ended by that same pass.
std::int64_t currentPass = 0;

std::vector<RoutineRun*>& Runs() {
    static auto& runs = *new std::vector<RoutineRun*>;
    return runs;
}

bool IsOrphan(Routine::Handle coroutine) {
    const RefId owner = coroutine.promise().Owner;
    return owner != RefId{} && !Resolve(owner);
}

}  // namespace

RoutineRun::RoutineRun(Component& hostComponent, Kind runKind)
    : host(&hostComponent), nextOfHost(std::exchange(hostComponent.firstRoutine, this)), kind(runKind) {
    Runs().push_back(this);
}

RoutineRun::~RoutineRun() {
    while (!stack.empty()) Pop();
}

RoutineHandle RoutineRun::Start(Component& host, Routine routine, Kind kind) {
    RoutineRun& run = *new RoutineRun(host, kind);
    run.Push(std::move(routine));
    run.Advance();
    return RoutineHandle(run.Identity());
}

void RoutineRun::Stop() {
    if (!Exists()) return;
    // The walk has no check for the list's end. It relies on a run that exists being in its host's
    // list.
    RoutineRun** link = &host->firstRoutine;
    while (*link != this) link = &(*link)->nextOfHost;
    *link = nextOfHost;
    Retire();
}

void RoutineRun::StopHosted(Component& host, Kind kind) {
    for (RoutineRun* run = host.firstRoutine; run; run = run->nextOfHost) {
        if (run->kind == kind) run->Stop();
    }
}

void RoutineRun::FreeEnded() {
    std::vector<RoutineRun*> ended;
    // Deleting waits until the list is settled, since destroying a coroutine runs the destructors
    // of its locals, and those may start routines.
    std::erase_if(Runs(), [&ended](RoutineRun* run) {
        if (run->Exists()) return false;
        ended.push_back(run);
        return true;
    });
    for (RoutineRun* run : ended) delete run;
}

void RoutineRun::ResumeDue(Moment moment) {
    ++currentPass;
    // Goes by index and reads the size anew, because a resumed routine may start others and so
    // grow the list.
    for (std::size_t i = 0; i < Runs().size(); ++i) {
        RoutineRun& run = *Runs()[i];
        if (!run.Exists() || !run.waiting) continue;
        try {
            if ((moment == Moment::Frame && run.DropOrphans()) || run.IsDue(moment)) run.Advance();
        } catch (...) {
            Log::CaughtError(run.host, "a routine's condition");
            run.Stop();
        }
    }
}

void RoutineRun::WaitFor(const Wait& next) {
    wait = next;
    waiting = true;
    const bool countsPasses = wait.For == Wait::Kind::Step || wait.For == Wait::Kind::FrameEnd;
    begunIn = countsPasses ? currentPass : Time::FrameCount();
    // A wait of 0.5 begun at 10 is due at 10.49999. Only the two timed kinds read this.
    dueAt = (wait.For == Wait::Kind::RealTime ? Time::RealNow() : Time::ExactNow()) + wait.Duration - TimeSlack;
}

bool RoutineRun::IsDue(Moment moment) {
    if (wait.For == Wait::Kind::Step) return moment == Moment::Step && begunIn != currentPass;
    if (wait.For == Wait::Kind::FrameEnd) return moment == Moment::FrameEnd && begunIn != currentPass;
    if (moment != Moment::Frame || begunIn == Time::FrameCount()) return false;
    switch (wait.For) {
        case Wait::Kind::GameTime:
            return Time::ExactNow() >= dueAt;
        case Wait::Kind::RealTime:
            return Time::RealNow() >= dueAt;
        case Wait::Kind::Condition:
            return wait.IsOver();
        default:
            return true;
    }
}

std::exception_ptr* RoutineRun::Push(Routine inner) {
    stack.push_back(std::exchange(inner.coroutine, nullptr));
    stack.back().promise().Run = this;
    return &innerError;
}

void RoutineRun::Pop() {
    const Routine::Handle top = stack.back();
    stack.pop_back();
    top.destroy();
}

/// Ends the outermost coroutine whose object is gone, with all that it awaits. Whoever awaited it goes on.
bool RoutineRun::DropOrphans() {
    // With three coroutines and the second orphaned, `alive` is 1: two are popped and the
    // outermost goes on.
    const std::size_t alive = std::find_if(stack.begin(), stack.end(), IsOrphan) - stack.begin();
    if (alive == stack.size()) return false;
    while (stack.size() > alive) Pop();
    return true;
}

void RoutineRun::Advance() {
    waiting = false;
    while (Exists() && !waiting) {
        DropOrphans();
        if (stack.empty()) return Stop();
        const Routine::Handle top = stack.back();
        // Returns when the coroutine waits, ends, or has pushed an inner one, which the next turn
        // of the loop then resumes.
        top.resume();
        if (!top.done()) continue;

        // Copied out first, because Pop() destroys the promise that holds them.
        const std::exception_ptr error = top.promise().Error;
        const RefId owner = top.promise().Owner;
        Pop();
        if (!error) continue;
        if (stack.empty() || !Exists()) {
            Report(error, owner);
        } else {
            // The coroutine below finds the error through the pointer that Push() gave out.
            innerError = error;
        }
    }
}

void RoutineRun::Report(const std::exception_ptr& error, RefId owner) const {
    const Referent* source = Resolve(owner);
    Shielded(source ? source : host, "a routine", [&] { std::rethrow_exception(error); });
}

}  // namespace Engine::Detail
