/*
 * Turns ad events into analytics and attribution records and keeps running revenue sums in the
 * preferences. Track fills one record from whichever details the caller has, while the two
 * Attribute functions send named results. BookRevenue adds each payment to a lifetime sum and to a
 * second sum that is emptied at a threshold.
 */
#include "game/services/ads/AdReports.h"

#include "engine/storage/Preferences.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/Tracker.h"
#include "packages/services/Attribution.h"

using Engine::Preferences;

namespace AdReports {
namespace {

// Names a stored sum; a new name would start again without what was gathered under this one.
constexpr const char* GatheredKey = "TaichiTroasCache";

const char* AttributedAction(Format format) {
    return format == Format::inter ? "_force_ads" : "_ads_reward";
}

}  // namespace

void Track(Format format, Action action, const Details& details) {
    Analytics::Feature_AD_TRACK record{.action_name = action,
                                       .ad_format = format,
                                       .ad_platform = Analytics::Feature_AD_TRACK::Ad_Platform::AppLovin,
                                       .status_internet = AdsManager::CheckInternet() ? "1" : "0",
                                       .placement = details.Placement};
    // Info and Error are borrowed pointers, read only during this call, and either may be null.
    if (details.Info) {
        record.ad_unit_name = details.Info->UnitId;
        record.ad_source = details.Info->NetworkName;
    }
    if (details.Error) {
        record.mediation_error_info = details.Error->NetworkMessage;
        record.network_error_info = details.Error->Message;
    }
    // Comes after the error block, so it replaces that block's network text if both are given.
    if (details.NotReady) record.network_error_info = "ad_not_ready";
    Analytics::Tracker::LogEvent(record);
}

void AttributeSuccess(const std::string& token, Format format, const std::string& placement) {
    Services::Attribution::TrackEvent(
        token,
        {{"action_name", AttributedAction(format)}, {"status_result", "_succeed"}, {"status_Ad_position", placement}});
}

void AttributeFailure(const std::string& token, Format format, const std::string& placement, bool online) {
    Services::Attribution::TrackEvent(token, {{"action_name", AttributedAction(format)},
                                              {"status_result", "_fail"},
                                              {"status_internet", online ? "_yes" : "_no"},
                                              {"status_Ad_position", placement}});
}

void AddToSum(const std::string& key, double revenue) {
    // The sum is stored as a float, so the revenue is narrowed before it is added.
    Preferences::SetFloat(key, Preferences::GetFloat(key) + static_cast<float>(revenue));
}

std::optional<double> BookRevenue(double revenue, float threshold) {
    AddToSum("Total_Revenue", revenue);
    AddToSum(GatheredKey, revenue);
    // With a threshold of 0.01, payments of 0.004 and 0.007 return nothing and then about 0.011.
    // The whole sum is handed over, so no excess is carried on.
    const float gathered = Preferences::GetFloat(GatheredKey);
    if (gathered < threshold) return std::nullopt;
    Preferences::SetFloat(GatheredKey, 0);
    return gathered;
}

}  // namespace AdReports
