/*
 * Deactivates the speaker's whole scene object; a node without a speaker is left alone.
 */
#include "game/quests/actions/KrDeactiveCurrentSpeaker.h"

#include "packages/quests/QuestGiver.h"

namespace Kr::Scripts {

void KrDeactiveCurrentSpeaker::Execute() {
    if (const auto speaker = Speaker()) speaker->Object().SetActive(false);
}

}  // namespace Kr::Scripts
