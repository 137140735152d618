#pragma once

#include <optional>
#include <string>

#include "game/services/analytics/Features.h"
#include "packages/services/Mediation.h"

/// Tells the analytics and attribution services what the ads did, and keeps the revenue sums.
namespace AdReports {

using Action = Analytics::Feature_AD_TRACK::ACTION_NAME;
using Format = Analytics::Feature_AD_TRACK::Ad_Format;

/// What is known about one step in an ad's life.
struct Details {
    const Services::AdInfo* Info = nullptr;
    const Services::AdError* Error = nullptr;
    Analytics::OptionalText Placement;
    bool NotReady = false;
};

void Track(Format format, Action action, const Details& details = {});
void AttributeSuccess(const std::string& token, Format format, const std::string& placement);
void AttributeFailure(const std::string& token, Format format, const std::string& placement, bool online);

/// Adds to a sum of dollars kept in the preferences.
void AddToSum(const std::string& key, double revenue);
/// Books revenue. Returns the amount gathered when it reaches the threshold, and then gathers anew.
std::optional<double> BookRevenue(double revenue, float threshold);

}  // namespace AdReports
