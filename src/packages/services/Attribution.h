#pragma once

#include <string>
#include <vector>

#include "packages/services/ReportLog.h"

namespace Services {

struct AdRevenue {
    std::string Source;
    double Amount = 0.0;
    std::string Currency;
    // Each of these is left out of the report when it is empty.
    std::string Network;
    std::string Unit;
    std::string Placement;
};

/// Records what the ads did and earned, in the `ReportLog`.
class Attribution {
public:
    static void TrackEvent(const std::string& token, std::vector<Parameter> partnerParameters);
    static void TrackAdRevenue(const AdRevenue& revenue);
};

}  // namespace Services
