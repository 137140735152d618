/*
 * Hands back every step as a shared object that is not yet filled in, and leaves a task posted to
 * `MainThread` to write its outcome from `Script()`. A caller waits for `IsDone` before it reads
 * `Error` or passes the request on to `Launch`.
 */
#include "packages/services/Review.h"

#include "engine/system/Toast.h"
#include "packages/services/MainThread.h"
#include "packages/services/Outcomes.h"
#include "packages/services/ReportLog.h"

namespace Services {

std::shared_ptr<const ReviewStep> Review::Request() {
    const auto step = std::make_shared<ReviewStep>();
    MainThread::Post([step] {
        *step = {true, Script().ReviewRequestFails ? ReviewError::RequestFailed : ReviewError::NoError};
    });
    return step;
}

std::shared_ptr<const ReviewStep> Review::Launch(const ReviewStep& request) {
    const auto step = std::make_shared<ReviewStep>();
    // The request is captured by value, so a launch made while it was still pending fails, even if
    // the request completes before this task runs.
    MainThread::Post([step, request] {
        step->IsDone = true;
        if (!request.IsDone || request.Error != ReviewError::NoError || Script().ReviewLaunchFails) {
            step->Error = ReviewError::LaunchFailed;
            return;
        }
        ReportLog::Append({"review", "launched"});
        Engine::Toast::Show("Thank you for your rating!");
    });
    return step;
}

}  // namespace Services
