/*
 * Stores a location's active flag as JSON and restores it through the virtual SetActive, so a
 * subclass's own switching runs too.
 */
#include "game/city/locations/Kr_LocationSaver.h"

#include "engine/storage/RecordJson.h"
#include "game/city/locations/KrLocation.h"

namespace Kr::Scripts {

using namespace Engine;

// A new field must be listed here as well, or Boost.Describe does not see it.
BOOST_DESCRIBE_STRUCT(Kr_LocationSaver::LocationData, (), (active))

std::string Kr_LocationSaver::RecordData() {
    return RecordJson::Write(LocationData{location->IsActive()});
}

void Kr_LocationSaver::ApplyData(const std::string& data) {
    // Empty data leaves the location as it is.
    if (!data.empty()) location->SetActive(RecordJson::Read<LocationData>(data).active);
}

}  // namespace Kr::Scripts
