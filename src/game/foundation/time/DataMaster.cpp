/*
 * Saves server times in the profile under given names, with a list of those names so that the
 * times can be found and deleted later. Save waits for a web request and hands its time to Stamp,
 * which stores it and records a new name. The list lives in memory and, under NamesKey, in the
 * profile.
 */
#include "game/foundation/time/DataMaster.h"

#include "engine/core/Containers.h"
#include "game/foundation/save/BaseProfile.h"
#include "game/foundation/time/ServerTime.h"
#include "packages/services/WebRequest.h"

using namespace Engine;

namespace {

constexpr const char* NamesKey = "SavedPropertyArray";

std::vector<std::string> StoredNames() {
    return BaseProfile::ResolveArray<std::string>(NamesKey).value_or(std::vector<std::string>{});
}

}  // namespace

Ref<DataMaster> DataMaster::Instance() {
    if (!instance) instance = FindInScenes<DataMaster>();
    return instance;
}

DateTime DataMaster::UnixTimeStampToDateTime(std::int64_t milliseconds) {
    // Counts from 2022, not from the usual Unix start: 86,400,000 gives 2 January 2022, 00:00 UTC,
    // which is then turned into local time.
    const DateTime epoch(2022, 1, 1, 0, 0, 0, DateTime::Zone::Utc);
    return (epoch + TimeSpan::FromTicks(milliseconds * TimeSpan::TicksPerMillisecond)).ToLocal();
}

void DataMaster::DeleteAllPropertys() {
    for (const std::string& name : StoredNames()) BaseProfile::ClearValue(name);
    // Cleared last, because the loop needs the names to find the values.
    BaseProfile::ClearArray(NamesKey);
}

void DataMaster::WhenAwake() {
    listOfProperty = StoredNames();
}

Routine DataMaster::Save(std::shared_ptr<const Services::WebRequest> request) {
    co_await Until([request] { return request->IsDone; });
    // propertyName is read when the request is done, not when Save is called, so it must keep its
    // value until then.
    Stamp(propertyName, ServerTime::FromResponse(request->Response));
}

void DataMaster::Stamp(const std::string& name, const DateTime& time) {
    BaseProfile::StoreValue(ServerTime::ToStamp(time), name);
    // A known name has just had its time replaced and needs no second entry.
    if (Contains(listOfProperty, name)) return;
    listOfProperty.push_back(name);
    BaseProfile::StoreArray(listOfProperty, NamesKey);
}
