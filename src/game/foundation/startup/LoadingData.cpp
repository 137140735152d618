/*
 * Keeps the screen awake and starts a routine that records, after a short wait, whether this is
 * the first launch. Later launches go on to read the remote settings and wait out a configured
 * delay.
 */
#include "game/foundation/startup/LoadingData.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/system/Application.h"
#include "game/foundation/startup/Constants.h"
#include "game/services/analytics/Manager.h"
#include "game/services/config/RemoteConfigControl.h"

using namespace Engine;

namespace {

constexpr float SettleSeconds = 3;
constexpr int DefaultStartAdDelay = 6;  // Seconds.

}  // namespace

void LoadingData::WhenStarted() {
    Application::SetKeepAwake(true);
    StartRoutine(NoteLaunch());
}

Routine LoadingData::NoteLaunch() {
    co_await Seconds(SettleSeconds);
    // Must be read before the write below, which creates the key and would hide a first launch.
    const bool isFirstLaunch = !Preferences::Has(Constants::SESSION);
    Preferences::SetInt(Constants::SESSION, isFirstLaunch ? 1 : 2);
    if (isFirstLaunch) {
        Log::Info("Session one");
        co_return;
    }

    // Checked once, after the settling wait: a configuration that arrives later is not picked up
    // by this routine.
    if (!Manager::instance || !Manager::instance->loadRemoveConfigSuccess) co_return;
    Log::Info("load remote config success");
    const auto remote = RemoteConfigControl::instance;
    if (remote->startapp_enable == 0) co_return;
    Log::Info("startapp_enable true");
    // Zero selects the default: 0 waits 6 seconds, 10 waits 10.
    const int delay = remote->time_load_startapp != 0 ? remote->time_load_startapp : DefaultStartAdDelay;
    Log::Info("time_load_startapp_{}", delay);
    co_await Seconds(static_cast<float>(delay));
    Log::Info("show start ads{}", delay);
}
