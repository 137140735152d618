/*
 * Keeps the kinds of death still needed in deathYouNeed, saved under its own key beside the
 * progress. A matching death removes one entry and raises the counter; an emptied list completes
 * the achievement.
 */
#include "game/economy/achievements/SuicideAchievment.h"

#include "engine/core/Containers.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "game/foundation/save/BaseProfile.h"

using namespace Engine;

namespace {

constexpr const char* ListSuffix = "deathYouNeed";

}  // namespace

void SuicideAchievment::Init() {
    DeathList = deathYouNeed;
    // The target is the list's length, so a list of Falling and Explosion gives 2.
    StartOver(SizeOf(deathYouNeed));
}

void SuicideAchievment::SaveAchiev() {
    Achievement::SaveAchiev();
    BaseProfile::StoreArray(deathYouNeed, achievementName + ListSuffix);
}

void SuicideAchievment::LoadAchiev() {
    if (!ReadProgress()) Log::Info("Oops achiveParams");
    if (auto stored = BaseProfile::ResolveArray<DethType>(achievementName + ListSuffix)) {
        deathYouNeed = std::move(*stored);
    } else {
        Log::Info("Oops, No dethYouNeed");
    }
}

void SuicideAchievment::PlayerDeadEvent(DethType kind) {
    Log::Info("deth = {}", EnumName(kind));
    // A kind with no entry left in the list ends here without counting.
    if (!RemoveFirst(deathYouNeed, kind)) return;
    ++achiveParams.achiveCounter;
    if (deathYouNeed.empty()) AchievComplite();
}
