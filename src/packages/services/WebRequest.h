#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Services {

/// A GET request, answered locally. The only service is the time: an address that ends in `TimePath` gets
/// {"code":200,"message":<milliseconds since 2022-01-01 UTC>} from the wall clock, and any other an error.
struct WebRequest {
    static constexpr const char* TimePath = "/TimeAPI/GetCurrentTime";

    std::string Address;
    std::vector<std::pair<std::string, std::string>> Headers;
    float Timeout = 0.0f;  ///< Seconds; 0 for none. A local answer never takes that long.

    bool IsDone = false;
    std::string Response;
    std::string Error;  ///< Empty on success.

    /// Starts a copy of this request. Wait for the copy's `IsDone`.
    std::shared_ptr<const WebRequest> Send() const;
};

}  // namespace Services
