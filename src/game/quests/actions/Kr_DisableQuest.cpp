/*
 * Passes both gang flags in one call, so each run states both.
 */
#include "game/quests/actions/Kr_DisableQuest.h"

#include "game/quests/framework/Missions.h"

namespace Kr::Scripts {

void Kr_DisableQuest::Execute() {
    Missions::HideGangMarkers(ridazivi, yakuza);
}

}  // namespace Kr::Scripts
