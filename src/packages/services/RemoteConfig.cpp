/*
 * Serves remote settings from a local JSON file. Values pass through stages: `Fetch` fills the
 * fetched set, `Activate` copies it to the active set, and the getters look there before the
 * defaults. A fetch therefore changes no setting until it is activated. `lastFetch` keeps the
 * state of the latest fetch beside the end given to the callback.
 */
#include "packages/services/RemoteConfig.h"

#include <cmath>
#include <limits>
#include <map>

#include "engine/core/Log.h"
#include "engine/storage/RecordJson.h"
#include "engine/system/Application.h"
#include "engine/system/Text.h"
#include "packages/services/MainThread.h"
#include "packages/services/Outcomes.h"

using namespace Engine;

namespace Services {
namespace {

using Values = std::map<std::string, std::string>;  ///< Numbers are held as text too.

Values defaultValues;
Values fetchedValues;
Values activeValues;
FetchInfo lastFetch;

/// Throws `RecordJson::Mismatch`.
Values ReadFile() {
    const auto& userFolder = Application::UserFolder();
    // A file in the user's folder replaces the game's own. Only a missing one falls back; one with
    // bad content fails the fetch.
    auto text = userFolder.empty() ? std::nullopt : Application::ReadFile(userFolder / RemoteConfig::FileName);
    if (!text) text = Application::ReadGameFile(RemoteConfig::FileName);
    if (!text) throw RecordJson::Mismatch("there is no such file");

    const RecordJson::Json json = RecordJson::ParseJson(*text);
    if (!json.is_object()) throw RecordJson::Mismatch("it is not an object");
    Values values;
    for (const auto& item : json.items()) {
        // A number keeps its JSON spelling, so 0.5 is held as "0.5".
        values[item.key()] =
            item.value().is_number() ? item.value().dump() : RecordJson::FromJson<std::string>(item.value());
    }
    return values;
}

// Leaves the other fields as they were, so a throttled fetch can set its end time beforehand.
FetchEnd Fail(FetchInfo::Reason reason) {
    lastFetch.Status = FetchInfo::Result::Failure;
    lastFetch.FailureReason = reason;
    return FetchEnd::Faulted;
}

FetchEnd FetchFromFile() {
    try {
        // Assigned only once the whole file has been read, so a damaged one leaves the earlier
        // values in place.
        fetchedValues = ReadFile();
    } catch (const RecordJson::Mismatch& error) {
        Log::Warning("Cannot use {}: {}", RemoteConfig::FileName, error.what());
        return Fail(FetchInfo::Reason::Error);
    }
    // Replaces the whole record, which also clears an earlier failure reason and throttling time.
    lastFetch = {.Status = FetchInfo::Result::Success, .Time = WallClock::UtcNow()};
    return FetchEnd::Completed;
}

FetchEnd FetchAsScripted() {
    switch (Script().RemoteFetch) {
        case Outcomes::Fetch::FromFile:
            return FetchFromFile();
        case Outcomes::Fetch::Throttled:
            lastFetch.ThrottledUntil = WallClock::UtcNow() + TimeSpan::FromHours(1);
            return Fail(FetchInfo::Reason::Throttled);
        case Outcomes::Fetch::Pending:
            // The status stays `Pending` from `Fetch`, although the callback hears `Completed`.
            // Callers must look at `LastFetch` too.
            return FetchEnd::Completed;
        case Outcomes::Fetch::Cancelled:
            return FetchEnd::Cancelled;
        case Outcomes::Fetch::Fails:
            break;
    }
    return Fail(FetchInfo::Reason::Error);
}

}  // namespace

// Replaces the earlier defaults as a whole instead of merging with them.
void RemoteConfig::SetDefaults(const std::vector<Parameter>& defaults) {
    defaultValues.clear();
    for (const Parameter& entry : defaults) {
        defaultValues[entry.Name] = std::visit([](const auto& value) { return fmt::format("{}", value); }, entry.Value);
    }
}

void RemoteConfig::Fetch(std::function<void(FetchEnd)> done) {
    // Set at once, so `LastFetch` shows the fetch under way before the queue runs.
    lastFetch.Status = FetchInfo::Result::Pending;
    MainThread::Post([done = std::move(done)] { done(FetchAsScripted()); });
}

void RemoteConfig::Activate() {
    // Copies the whole set, so a key that the latest file lacks goes back to its default.
    activeValues = fetchedValues;
}

const FetchInfo& RemoteConfig::LastFetch() {
    return lastFetch;
}

// Passes over a value that is no finite number: an active "abc" with a default of "3" gives 3,
// where `GetText` gives "abc". Without a usable value the result is 0.
double RemoteConfig::GetNumber(const std::string& key) {
    for (const Values* values : {&activeValues, &defaultValues}) {
        const auto number = values->contains(key) ? Text::ParseDouble(values->at(key)) : std::nullopt;
        if (number && std::isfinite(*number)) return *number;
    }
    return 0.0;
}

int RemoteConfig::GetInt(const std::string& key) {
    using Limits = std::numeric_limits<int>;
    // Clamped first, because converting a double beyond the range of int is undefined. So 3e9
    // gives 2147483647, and 2.9 is cut to 2.
    return static_cast<int>(std::clamp<double>(GetNumber(key), Limits::min(), Limits::max()));
}

std::string RemoteConfig::GetText(const std::string& key) {
    for (const Values* values : {&activeValues, &defaultValues}) {
        if (values->contains(key)) return values->at(key);
    }
    return {};
}

}  // namespace Services
