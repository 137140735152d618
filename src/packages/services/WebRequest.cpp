/*
 * Answers a request without any network. `Send` leaves the original untouched and returns a copy,
 * into which a posted task writes either `Response` or `Error`.
 */
#include "packages/services/WebRequest.h"

#include <fmt/format.h>

#include "engine/system/DateTime.h"
#include "packages/services/MainThread.h"
#include "packages/services/Outcomes.h"

using namespace Engine;

namespace Services {

std::shared_ptr<const WebRequest> WebRequest::Send() const {
    const auto request = std::make_shared<WebRequest>(WebRequest{Address, Headers, Timeout});
    // The task shares ownership of the copy, so it can still finish after the caller has let go of
    // its own pointer.
    MainThread::Post([request] {
        request->IsDone = true;
        if (Script().WebFails) {
            request->Error = "The request timed out";
        } else if (!request->Address.ends_with(TimePath)) {
            request->Error = "Nothing answers at this address";
        } else {
            const TimeSpan elapsed = WallClock::UtcNow() - DateTime(2022, 1, 1, 0, 0, 0, DateTime::Zone::Utc);
            // Doubled braces print as single ones. One minute into 2022 gives
            // {"code":200,"message":60000}.
            request->Response =
                fmt::format(R"({{"code":200,"message":{}}})", elapsed.Ticks() / TimeSpan::TicksPerMillisecond);
        }
    });
    return request;
}

}  // namespace Services
