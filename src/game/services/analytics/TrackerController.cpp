/*
 * Finds or registers the one tracker, asks the analytics service whether it can be used, and sends
 * the values that LogEvent has collected from a record.
 */
#include "game/services/analytics/TrackerController.h"

#include "engine/core/Log.h"
#include "engine/system/Device.h"
#include "packages/services/Analytics.h"

using namespace Engine;
using Services::Availability;

namespace Analytics {

Ref<TrackerController> TrackerController::Instance() {
    if (!_instance) _instance = FindInScenes<TrackerController>();
    return _instance;
}

void TrackerController::WhenAwake() {
    // Instance() may have found this very object before it woke, so only a different one makes
    // this a duplicate. A duplicate leaves before it touches the user id.
    if (_instance && _instance != this) {
        Destroy(Object());
        return;
    }
    _instance = this;
    Services::Analytics::SetUserId(Device::Id());
    Object().KeepAcrossScenes();
}

void TrackerController::WhenStarted() {
    Services::Analytics::CheckDependencies(Guarded(this, [this](Availability status) {
        // Stays false until this answer arrives, so records logged earlier are dropped and not
        // queued.
        quorvelIsReady = status == Availability::Available;
        if (quorvelIsReady) return;
        Log::Error("Could not resolve all Quorvel dependencies: {}", EnumName(status));
        Log::Info("Analytics are off for this run");
    }));
}

void TrackerController::Collect(const std::string& name, const std::string& value) {
    // Compares the text itself, so a plain text "NONE" is left out just like the enum value. An
    // empty text is kept.
    if (value == _null) return;
    parameterName.push_back(name);
    parameterValue.push_back(value);
}

void TrackerController::SendCollected() {
    if (parameterValue.empty()) return;
    std::vector<Services::Parameter> parameters;
    // Starts at 1 because entry 0 is the event's name. Both lists grow together in Collect, so one
    // index fits both.
    for (std::size_t i = 1; i < parameterValue.size(); ++i) parameters.push_back({parameterName[i], parameterValue[i]});
    Services::Analytics::LogEvent(parameterValue.front(), std::move(parameters));
}

void TrackerController::SetUserProperties(const USER_PROPERTIES& record) {
    if (quorvelIsReady) Services::Analytics::SetUserProperty(EnumName(record.user_properties), record.value);
}

void TrackerController::LogEventML(const std::string& eventName) {
    Services::Analytics::LogEvent(eventName);
}

}  // namespace Analytics
