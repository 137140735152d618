#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Engine::Detail {

/// One started routine: the stack of coroutines that await each other, its host, and what the innermost waits for.
class RoutineRun final : public Referent {
public:
    /// A delayed call is a routine that outlasts the deactivation of its host.
    enum class Kind { Routine, DelayedCall };
    enum class Moment { Frame, Step, FrameEnd };

    static RoutineHandle Start(Component& host, Routine routine, Kind kind);
    static void StopHosted(Component& host, Kind kind);
    /// Resumes, in order of starting, the routines whose wait is over at this moment.
    static void ResumeDue(Moment moment);
    static void FreeEnded();

    void Stop();
    void WaitFor(const Wait& next);
    /// Runs `inner` next, and returns where its error will be put.
    std::exception_ptr* Push(Routine inner);

    ~RoutineRun() override;

private:
    RoutineRun(Component& hostComponent, Kind runKind);

    bool IsDue(Moment moment);
    bool DropOrphans();
    void Pop();
    void Advance();
    void Report(const std::exception_ptr& error, RefId owner) const;

    Component* host;
    RoutineRun* nextOfHost;
    Kind kind;
    std::vector<Routine::Handle> stack;
    std::exception_ptr innerError;
    Wait wait;
    bool waiting = false;
    double dueAt = 0;
    std::int64_t begunIn = 0;  ///< The frame, or the pass at a step's or frame's end, in which the wait began.
};

}  // namespace Engine::Detail
