/*
 * Converts Unix timestamps to local time, and asks a time service from a routine that reports to a
 * callback.
 */
#include "game/foundation/library/text/TimeExtension.h"

#include "engine/core/Log.h"
#include "packages/services/WebRequest.h"

using namespace Engine;
using Services::WebRequest;

DateTime TimeExtension::UnixTimeStampToDateTime(double seconds) {
    return (DateTime::UnixEpoch() + TimeSpan::FromSeconds(seconds)).ToLocal();
}

Routine TimeExtension::GetNetTime(std::function<void(const std::string&, const std::string&)> done) {
    constexpr float TimeoutSeconds = 5;
    const WebRequest question{.Address = TimeServiceHost + WebRequest::TimePath,
                              .Headers = {{"Content-Type", "applicatopn/json"}},
                              .Timeout = TimeoutSeconds};
    Log::Info("{}", question.Address);
    const auto request = question.Send();
    // The routine is suspended until the request is done. The callback then runs once, after a
    // failure as well, so it has to look at the error text.
    co_await Until([request] { return request->IsDone; });
    done(request->Response, request->Error);
}
