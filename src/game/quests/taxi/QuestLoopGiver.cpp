/*
 * Tells the bus when the player enters or leaves a stand; QuestTaxi and QuestPopUp both listen.
 */
#include "game/quests/taxi/QuestLoopGiver.h"

#include "engine/physics/Collider.h"
#include "game/quests/taxi/StartQuestEvent.h"
#include "packages/events/Bus.h"
#include "packages/quests/QuestJournal.h"

namespace Kr::Scripts {

using namespace Engine;

void QuestLoopGiver::WhenTriggerEnters(Ref<Collider> other) {
    if (other->Object().Tag() != "Player") return;
    const auto journal = ::Quests::QuestJournal::OfPlayer();
    // An unsettled mission keeps the offer away; without a journal the offer goes ahead.
    if (journal && journal->HasUnsettledMission()) return;
    ::Events::Bus::Raise(TriggerQuestRegion{quest, true, Object().Parent()});
}

// Leaving is reported even during a mission. The null stand makes QuestTaxi forget the one it had.
void QuestLoopGiver::WhenTriggerExits(Ref<Collider> other) {
    if (other->Object().Tag() == "Player") ::Events::Bus::Raise(TriggerQuestRegion{quest, false, nullptr});
}

}  // namespace Kr::Scripts
