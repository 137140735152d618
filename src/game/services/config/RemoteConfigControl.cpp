/*
 * Keeps a set of tuning values in step between the component's fields, the local preferences and
 * the remote config service. Once the service's dependencies are available, the cached values are
 * loaded, handed to the service as defaults, and a fetch is started. A successful fetch overwrites
 * the fields and saves them back to the cache. Loading, defaults, remote reading and saving all
 * walk one key table with different visitors, and overloads chosen by value type do the work for
 * each entry.
 */
#include "game/services/config/RemoteConfigControl.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/system/Text.h"
#include "game/services/analytics/Manager.h"
#include "packages/services/Analytics.h"

using namespace Engine;
using Services::FetchEnd;
using Services::FetchInfo;
using Services::RemoteConfig;

namespace {

// One form of each step for each kind of value.
int Cached(const char* key, int fallback) {
    return Preferences::GetInt(key, fallback);
}
float Cached(const char* key, float fallback) {
    return Preferences::GetFloat(key, fallback);
}
std::string Cached(const char* key, const std::string& fallback) {
    return Preferences::GetString(key, fallback);
}

void Cache(const char* key, int value) {
    Preferences::SetInt(key, value);
}
void Cache(const char* key, float value) {
    Preferences::SetFloat(key, value);
}
void Cache(const char* key, const std::string& value) {
    Preferences::SetString(key, value);
}

void ReadRemote(const char* key, int& field) {
    field = RemoteConfig::GetInt(key);
}
void ReadRemote(const char* key, float& field) {
    field = static_cast<float>(RemoteConfig::GetNumber(key));
}
void ReadRemote(const char* key, std::string& field) {
    field = RemoteConfig::GetText(key);
}

// Int and float fields both widen to double here; text takes the other overload.
Services::Parameter AsDefault(const char* key, double value) {
    return {key, value};
}
Services::Parameter AsDefault(const char* key, const std::string& value) {
    return {key, value};
}

const char* Describe(FetchEnd end) {
    if (end == FetchEnd::Cancelled) return "Fetch canceled.";
    return end == FetchEnd::Faulted ? "Fetch encountered an error." : "Fetch completed successfully!";
}

}  // namespace

// The visitors are generic lambdas, so the argument types pick the overload of Cached, Cache,
// ReadRemote or AsDefault. The fallback must have the field's own type: a float field with the
// fallback 1 instead of 1.0f would be stored by SetFloat but looked up by GetInt.
template <class Visit>
void RemoteConfigControl::ForEachKey(Visit visit) {
    visit("fullads_enable", fullads_enable, 1);
    visit("banner_enable", banner_enable, 1);
    visit("startapp_enable", startapp_enable, 1);
    visit("first_startapp_enable", first_startapp_enable, 0);
    visit("time_load_startapp", time_load_startapp, 6);
    visit("ads_interval", ads_interval, 20);
    visit("taichi_threshold", taichi_threshold, 0.01f);
    visit("ios_verion_inreview", ios_verion_inreview, 5);
    visit("time_showPopup", time_showPopup, 90);
    visit("time_RewardItem", time_Countdown_RewardItem, 60);
    visit("time_show_itemReward", time_show_itemReward, 20);
    visit("time_CollectAds", time_CollectAds, 120);
    // The field is its own fallback, so with nothing cached the text keeps its present value.
    visit("ID_Admob_Bidding", ID_Admob_Bidding, ID_Admob_Bidding);
    visit("time_force_mission", time_force_mission, 60);
    visit("reward_ads_break", reward_ads_break, 200);
    visit("exp_math_x", exp_math_x, 0.02f);
    visit("exp_math_y", exp_math_y, 1.3f);
}

void RemoteConfigControl::WhenAwake() {
    instance = this;
}

void RemoteConfigControl::WhenStarted() {
    // When the dependencies are unavailable the callback returns before LoadData, so the fields
    // keep their initial values and no fetch is started.
    Services::Analytics::CheckDependencies(Guarded(this, [this](Services::Availability status) {
        if (status != Services::Availability::Available) {
            Log::Error("Could not resolve all Quorvel dependencies: {}", EnumName(status));
            return;
        }
        InitializeQuorvel();
        Manager::instance->quorvelIsReady = true;
    }));
}

void RemoteConfigControl::InitializeQuorvel() {
    // Must run before the defaults are gathered, because they are taken from the fields. If an
    // earlier run saved 45 for ads_interval, the default given to the service is 45, not 20.
    LoadData();
    std::vector<Services::Parameter> defaults;
    ForEachKey([&](const char* key, const auto& field, const auto&) { defaults.push_back(AsDefault(key, field)); });
    RemoteConfig::SetDefaults(defaults);
    Log::Info("RemoteConfig configured and ready!");
    FetchDataAsync();
}

void RemoteConfigControl::LoadData() {
    ForEachKey([](const char* key, auto& field, const auto& fallback) { field = Cached(key, fallback); });
    ParseIdAdmobBidding();
}

void RemoteConfigControl::SaveData() {
    ForEachKey([](const char* key, const auto& field, const auto&) { Cache(key, field); });
}

void RemoteConfigControl::FetchDataAsync() {
    Log::Info("Fetching data...");
    RemoteConfig::Fetch(Guarded(this, [this](FetchEnd end) { FetchComplete(end); }));
}

// Logs `end`, but branches on the service's own record of the last fetch. Success is the one
// outcome that changes the fields; after the others the values loaded from the cache stay in use.
void RemoteConfigControl::FetchComplete(FetchEnd end) {
    Log::Info("{}", Describe(end));
    const FetchInfo& fetch = RemoteConfig::LastFetch();
    if (fetch.Status == FetchInfo::Result::Success) {
        RemoteConfig::Activate();
        Log::Info("Remote data loaded and ready (last fetch time {0}).", fetch.Time.ToText());
        RefrectProperties();
    } else if (fetch.Status == FetchInfo::Result::Pending) {
        Log::Info("Latest Fetch call still pending.");
    } else if (fetch.FailureReason == FetchInfo::Reason::Throttled) {
        Log::Info("Fetch throttled until {}", fetch.ThrottledUntil.ToText());
    } else {
        Log::Info("Fetch failed for unknown reason");
    }
    if (OnFetchDone) OnFetchDone();
}

void RemoteConfigControl::RefrectProperties() {
    ForEachKey([](const char* key, auto& field, const auto&) { ReadRemote(key, field); });
    // The list is derived from the text, so it must be rebuilt each time the text is read anew.
    ParseIdAdmobBidding();
    Manager::instance->loadRemoveConfigSuccess = true;
    SaveData();
}

void RemoteConfigControl::ParseIdAdmobBidding() {
    // Clearing first means an empty text gives an empty list instead of the previous ids. A text
    // of "a | b" becomes "a|b" and then the two entries "a" and "b".
    IdsAdmobBidding.clear();
    if (!ID_Admob_Bidding.empty()) IdsAdmobBidding = Text::Split(Text::Replace(ID_Admob_Bidding, " ", ""), '|');
}
