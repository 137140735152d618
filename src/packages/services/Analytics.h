#pragma once

#include <functional>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "packages/services/ReportLog.h"

namespace Services {

enum class Availability { Available, Unavailable };
BOOST_DESCRIBE_ENUM(Availability, Available, Unavailable)

/// Records what happens in the game, in the `ReportLog`.
class Analytics {
public:
    /// The answer holds for `RemoteConfig` too.
    static void CheckDependencies(std::function<void(Availability)> done);

    static void LogEvent(const std::string& name, std::vector<Parameter> parameters = {});
    static void SetUserId(const std::string& id);
    static void SetUserProperty(const std::string& name, const std::string& value);
};

}  // namespace Services
