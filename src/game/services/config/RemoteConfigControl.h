#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "packages/services/RemoteConfig.h"

/// The tuning values that can be changed from outside, cached between starts. Times are seconds.
class RemoteConfigControl : public Engine::Component {
public:
    static inline Engine::Ref<RemoteConfigControl> instance;
    static inline float exp_math_x = 0.02f;
    static inline float exp_math_y = 1.3f;
    static inline std::string ID_Admob_Bidding = "ca-app-pub-0000000000000000";
    static inline std::vector<std::string> IdsAdmobBidding;

    std::function<void()> OnFetchDone;  ///< After every attempt, whatever its outcome.
    int fullads_enable = 1;
    int banner_enable = 1;
    int startapp_enable = 1;
    int ads_interval = 20;
    int time_showPopup = 90;
    int time_Countdown_RewardItem = 60;
    int first_startapp_enable = 0;
    int time_load_startapp = 7;
    float taichi_threshold = 0.01f;  ///< Dollars.
    int ios_verion_inreview = 5;
    int time_show_itemReward = 20;
    int time_force_mission = 60;
    int time_CollectAds = 120;
    int reward_ads_break = 200;

    void InitializeQuorvel();
    void LoadData();
    void FetchDataAsync();
    void FetchComplete(Services::FetchEnd end);
    void RefrectProperties();
    static void ParseIdAdmobBidding();
    void SaveData();

    void WhenAwake() override;
    void WhenStarted() override;

private:
    /// Calls `visit(key, field, cacheDefault)` for every value.
    template <class Visit>
    void ForEachKey(Visit visit);
};
