/*
 * Keeps a running copy of the server's time and measures stored stamps against it. Save sets the
 * clock from a finished request, EachFrame moves it on, and GetBalance builds on
 * GetDifferenceTime.
 */
#include "game/foundation/time/DateMaster.h"

#include "engine/core/Time.h"
#include "game/foundation/save/BaseProfile.h"
#include "game/foundation/time/ServerTime.h"
#include "packages/services/WebRequest.h"

using namespace Engine;

Ref<DateMaster> DateMaster::Instance() {
    if (!instance) instance = FindInScenes<DateMaster>();
    return instance;
}

Routine DateMaster::Save(std::shared_ptr<const Services::WebRequest> request) {
    co_await Until([request] { return request->IsDone; });
    DateTimeNow = ServerTime::FromResponse(request->Response);
}

std::optional<TimeSpan> DateMaster::GetDifferenceTime(const std::string& propertyName) const {
    const auto stamp = BaseProfile::ResolveValue<std::string>(propertyName, "");
    if (stamp.empty()) return std::nullopt;
    return DateTimeNow.value_or(DateTime{}) - ServerTime::FromStamp(stamp);
}

std::optional<TimeSpan> DateMaster::GetBalance(const std::string& propertyName, const std::string& period) const {
    const auto passed = GetDifferenceTime(propertyName);
    // No stamp gives no value, which callers can tell from zero, meaning that the period is over.
    if (!passed) return std::nullopt;
    const auto whole = TimeSpan::Parse(period);
    // Reached only when a stamp exists, so a malformed period throws only then.
    if (!whole) throw std::invalid_argument("Not a time span: " + period);
    // With a period of 24 hours, 5 hours passed leave 19, and 30 hours passed leave zero.
    return std::max(*whole - *passed, TimeSpan{});
}

void DateMaster::EachFrame() {
    // Unscaled time keeps the clock going when the game is slowed or paused. Before the first Save
    // there is nothing to advance.
    if (DateTimeNow) DateTimeNow = *DateTimeNow + TimeSpan::FromSeconds(Time::UnscaledDelta());
}
