/*
 * Records entry times at least three seconds apart: after one at 10, an entry at 12 is ignored and
 * one at 13 counts.
 */
#include "game/foundation/scene_tools/DownloadBundleTrigger.h"

#include "engine/core/Time.h"

namespace Game::AssetBundle {

using namespace Engine;

void DownloadBundleTrigger::WhenTriggerEnters(Ref<Collider> /*other*/) {
    constexpr float QuietSeconds = 3;
    if (Time::Now() >= lastTriggeredTime + QuietSeconds) lastTriggeredTime = Time::Now();
}

}  // namespace Game::AssetBundle
