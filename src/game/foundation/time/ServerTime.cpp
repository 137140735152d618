#include "game/foundation/time/ServerTime.h"

#include "engine/storage/RecordJson.h"
#include "game/foundation/library/StringUtils.h"
#include "game/foundation/time/DataMaster.h"

using namespace Engine;

BOOST_DESCRIBE_STRUCT(ServerTime, (), (code, message))

namespace {

// A stamp is the UTC ticks under two flag bits, of which the top one says "local".
constexpr std::int64_t LocalFlag = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t TickBits = (std::int64_t{1} << 62) - 1;

}  // namespace

DateTime ServerTime::FromResponse(const std::string& response) {
    return DataMaster::UnixTimeStampToDateTime(RecordJson::Read<ServerTime>(response).message);
}

DateTime ServerTime::FromStamp(const std::string& stamp) {
    return DateTime::FromUtcTicks(StringUtils::toLong(stamp) & TickBits).ToLocal();
}

std::string ServerTime::ToStamp(const DateTime& time) {
    return std::to_string(time.UtcTicks() | LocalFlag);
}
