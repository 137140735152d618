/*
 * Drives each frame through a fixed order: clock, assets, scene requests, starts, input, physics
 * steps, frame hooks, late destroys, drawing, freeing and commit. Modules join callbacks to a
 * process-wide table with one list per phase, and an error in one callback is logged without
 * stopping the rest. Quitting runs the commit phase once more after the scenes are unloaded.
 */
#include "engine/core/Frame.h"

#include <array>
#include <map>

#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/detail/Lifecycle.h"
#include "engine/core/detail/RoutineRun.h"

namespace Engine {

using Detail::Lifecycle;
using Detail::RoutineRun;

namespace {

// Indexed by the phase's number, so it must keep the order of the enumeration; its size also sets
// the number of work lists.
constexpr std::array PhaseNames{"input", "simulation", "tweening", "animation", "preparing", "drawing", "saving"};

bool quitRequested = false;
bool quitting = false;

/// A node-based list, because work may join while its phase runs.
std::multimap<int, std::function<void()>>& WorkOf(Phase phase) {
    static auto& work = *new std::array<std::multimap<int, std::function<void()>>, PhaseNames.size()>;
    return work[static_cast<int>(phase)];
}

void RunPhase(Phase phase) {
    // Work that joins during its own phase with an equal or higher order still runs in this pass;
    // a lower order waits for the next.
    for (const auto& [order, work] : WorkOf(phase)) Shielded(nullptr, PhaseNames[static_cast<int>(phase)], work);
}

}  // namespace

void Frame::Join(Phase phase, std::function<void()> work, int order) {
    WorkOf(phase).emplace(order, std::move(work));
}

void Frame::Run(float realSeconds) {
    Time::BeginFrame(realSeconds);
    FinishLoadingAssets();
    Scenes::RunDueRequests();
    Lifecycle::StartPending();
    RunPhase(Phase::Input);

    RunSteps();

    Lifecycle::RunHook(Hook::EachFrame);
    RoutineRun::ResumeDue(RoutineRun::Moment::Frame);
    RunPhase(Phase::Tween);
    RunPhase(Phase::Animate);
    Lifecycle::RunHook(Hook::AfterFrame);

    Lifecycle::RunDueDestroys();
    RunPhase(Phase::Prepare);
    RunPhase(Phase::Draw);
    RoutineRun::ResumeDue(RoutineRun::Moment::FrameEnd);
    Lifecycle::FreeBuried();
    RunPhase(Phase::Commit);
}

void Frame::RunSteps() {
    // Runs zero or more times a frame, as the clock decides.
    while (Time::BeginStepIfDue()) {
        Lifecycle::RunHook(Hook::EachStep);
        RunPhase(Phase::Simulate);
        RoutineRun::ResumeDue(RoutineRun::Moment::Step);
    }
}

void Frame::SetPaused(bool paused) {
    Lifecycle::Broadcast(Hook::WhenPaused, [paused](Component& component) { component.WhenPaused(paused); });
}

void Frame::SetFocused(bool focused) {
    Lifecycle::Broadcast(Hook::WhenFocusChanges,
                         [focused](Component& component) { component.WhenFocusChanges(focused); });
}

void Frame::RequestQuit() {
    quitRequested = true;
}

bool Frame::IsQuitRequested() {
    return quitRequested;
}

void Frame::Quit() {
    // Set before the hooks run, so a hook that calls this again returns at once.
    if (std::exchange(quitting, true)) return;
    Lifecycle::Broadcast(Hook::WhenQuitting, [](Component& component) { component.WhenQuitting(); });
    Scenes::UnloadAll();
    // Follows the unloading, so disable and destroy hooks run before the assets are disabled.
    AssetStore::DisableAll();
    RunPhase(Phase::Commit);
}

bool Frame::IsQuitting() {
    return quitting;
}

}  // namespace Engine
