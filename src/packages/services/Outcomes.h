#pragma once

namespace Services {

/// How the local services answer. Left alone, everything succeeds and the player works the forms and cards; a test
/// changes a field to script a failure or a choice:
///
///     Services::Script().Viewer = Services::Outcomes::AdViewer::SkipsAtOnce;
struct Outcomes {
    enum class AdViewer { Player, WatchesAtOnce, SkipsAtOnce };
    enum class ConsentAnswer { AskPlayer, Accept, Decline };
    enum class Fetch { FromFile, Fails, Throttled, Pending, Cancelled };

    AdViewer Viewer = AdViewer::Player;
    bool AdLoadFails = false;
    bool AdDisplayFails = false;
    double AdRevenue = 0.004;  ///< Dollars reported for each ad shown.

    ConsentAnswer Consent = ConsentAnswer::AskPlayer;
    bool ConsentUpdateFails = false;
    bool ConsentFormFails = false;

    bool AnalyticsUnavailable = false;
    Fetch RemoteFetch = Fetch::FromFile;
    bool ReviewRequestFails = false;
    bool ReviewLaunchFails = false;
    bool WebFails = false;
};

Outcomes& Script();

}  // namespace Services
