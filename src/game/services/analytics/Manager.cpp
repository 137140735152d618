/*
 * Keeps the first Manager across scenes, adds up play time in the preferences, and forwards toasts
 * and bare events.
 */
#include "game/services/analytics/Manager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Quality.h"
#include "engine/storage/Preferences.h"
#include "engine/system/Toast.h"
#include "game/services/analytics/Tracker.h"
#include "packages/services/Analytics.h"

using namespace Engine;

namespace {

constexpr int StartUpFrameRate = 300;
constexpr const char* TimePlayKey = "time_play";

}  // namespace

void Manager::WhenAwake() {
    if (!instance) {
        instance = this;
        Object().KeepAcrossScenes();
    }
    // Runs for every copy that wakes, not just for the registered one.
    Quality::Current().TargetFrameRate = StartUpFrameRate;
}

void Manager::ShowMessage(const std::string& message) {
    Toast::Show(message);
}

void Manager::LogEventQuorvel(const std::string& eventName) const {
    if (quorvelIsReady) Services::Analytics::LogEvent(eventName);
}

void Manager::SaveTimePlay() {
    const int now = Math::TruncateToInt(Time::Now());
    // Adds only the time since the last save. With 100 stored, a save at second 30 gives 130, and
    // one at second 50 gives 130 + 50 - 30 = 150.
    timePlay = Preferences::GetInt(TimePlayKey) + now - startTimePlay;
    Preferences::SetInt(TimePlayKey, timePlay);
    startTimePlay = now;
    Log::Info("TimePLay :{}", timePlay);
    Analytics::Tracker::SetUserProperties({Analytics::USER_PROPERTIES_TYPE::time_play, std::to_string(timePlay)});
}
