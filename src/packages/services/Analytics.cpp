/*
 * Turns analytics calls into report log entries, each labelled with its kind. The log is written
 * at once; only the dependency check answers later, through the queue.
 */
#include "packages/services/Analytics.h"

#include "packages/services/MainThread.h"
#include "packages/services/Outcomes.h"

namespace Services {

void Analytics::CheckDependencies(std::function<void(Availability)> done) {
    MainThread::Post([done = std::move(done)] {
        // The script is read when the queue runs, so a change made just after the call still
        // counts.
        done(Script().AnalyticsUnavailable ? Availability::Unavailable : Availability::Available);
    });
}

void Analytics::LogEvent(const std::string& name, std::vector<Parameter> parameters) {
    ReportLog::Append({"event", name, std::move(parameters)});
}

void Analytics::SetUserId(const std::string& id) {
    ReportLog::Append({"user id", id});
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
    ReportLog::Append({"user property", name, {{"value", value}}});
}

}  // namespace Services
