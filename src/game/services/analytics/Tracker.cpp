/*
 * Forwards to the scene's TrackerController, and silently drops the call when there is none.
 */
#include "game/services/analytics/Tracker.h"

namespace Analytics {

void Tracker::SetUserProperties(const USER_PROPERTIES& record) {
    if (const auto tracker = TrackerController::Instance()) tracker->SetUserProperties(record);
}

void Tracker::LogEventML(ML_EVENT_TYPE type) {
    // The enum's number itself, as decimal text, becomes the event's name.
    if (const auto tracker = TrackerController::Instance()) tracker->LogEventML(std::to_string(static_cast<int>(type)));
}

}  // namespace Analytics
