#pragma once

#include "game/services/analytics/TrackerController.h"

namespace Analytics {

/// The short way to the scene's tracker.
class Tracker {
public:
    template <class Record>
    static void LogEvent(const Record& record) {
        if (const auto tracker = TrackerController::Instance()) tracker->LogEvent(record);
    }

    static void SetUserProperties(const USER_PROPERTIES& record);
    static void LogEventML(ML_EVENT_TYPE type);
};

}  // namespace Analytics
