/*
 * Starts a talk when the hero meets a quest giver, asking first if a side mission would begin or
 * an open mission would have to go. WhenTriggerEnters chooses between talking at once, asking and
 * doing nothing, and each path that goes ahead ends in TalkTo. Cancel clears the open mission away
 * before the new talk. The answers arrive later through callbacks, so the giver is checked again
 * then.
 */
#include "game/quests/framework/KrQuestSensor.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "game/city/locations/Kr_SimpleLocation.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/hero/KrCharacter.h"
#include "game/quests/framework/ForceMissionGiver.h"
#include "game/quests/framework/Missions.h"
#include "game/ui/dialogs/ShowDialogEvent.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "packages/events/Bus.h"
#include "packages/quests/Conversation.h"
#include "packages/quests/Quest.h"
#include "packages/quests/QuestGiver.h"
#include "packages/quests/QuestIndicator.h"
#include "packages/quests/QuestJournal.h"
#include "packages/quests/SaveSystem.h"

using namespace Engine;
using Game::Vehicle::DrivableVehicle;

namespace Kr::Scripts {

namespace {

// Returns the first open mission in journal order, or null when there is none or no journal.
Ref<Quests::Quest> ActiveMission() {
    const auto journal = Quests::QuestJournal::OfPlayer();
    if (!journal) return nullptr;
    for (const auto& quest : journal->Quests()) {
        if (quest->IsMission() && Missions::IsOpen(quest)) return quest;
    }
    return nullptr;
}

Ref<Quests::Quest> FirstMissionOf(const Quests::QuestGiver& giver) {
    const auto found = std::ranges::find_if(giver.Quests, [](const auto& quest) { return quest->IsMission(); });
    return found == giver.Quests.end() ? nullptr : *found;
}

void Ask(const std::string& question, std::function<void()> onYes) {
    ::Events::Bus::Raise(ShowDialogEvent{.content = question, .title = "NOTICE", .btnYesAction = std::move(onYes)});
}

/// Puts a main quest's scenery back as it was before the quest.
void RenewRegion(const std::string& title) {
    // Fetched before ClearCurrent, while the current save system can still lead to its object.
    const Ref<SceneObject> regions = Quests::SaveSystem::Current()->Object();
    Quests::SaveSystem::ClearCurrent();
    if (const auto old = regions->FindChild(title)) {
        old->SetActive(false);  // Its locations must be gone before the new ones are looked up.
        Destroy(old);
    }
    const auto fresh = Instantiate(Missions::RegionTemplate()->FindChild(title), regions);
    fresh->Child(0)->GetComponent<Kr_SimpleLocation>()->SetActive(true);
}

void Cancel(Ref<Quests::Quest> mission) {
    // Routines stop first, so that none goes on working for the mission while it is taken apart.
    ForceMissionGiver::Instance()->StopMissionRoutines();
    // Abandoned while the journal still holds it, and only then deleted.
    Quests::QuestJournal::OfPlayer()->Abandon(mission);
    Quests::QuestJournal::OfPlayer()->Delete(mission);
    ForceMissionGiver::Instance()->ClearSpawned();
    if (Missions::IsMain(mission->Id)) RenewRegion(mission->Title);
}

}  // namespace

void KrQuestSensor::WhenStarted() {
    _character = GetComponentInParent<KrCharacter>();
}

void KrQuestSensor::WhenTriggerEnters(Ref<Collider> other) {
    const auto giver = other->GetComponentInParent<Quests::QuestGiver>();
    if (!giver || !CanTalk() || !giver->HasOfferableOrActiveQuest()) return;

    const auto indicator = giver->GetComponentInChildren<Quests::QuestIndicator>();
    // A giver waiting to talk comes before the mission checks, so this talk neither asks nor
    // cancels anything.
    if (indicator && indicator->State() == Quests::IndicatorState::Talk) return TalkTo(giver);

    const auto offer = FirstMissionOf(*giver);
    if (!offer) return;
    if (const auto active = ActiveMission()) {
        // The giver's mission is the one already open, so there is nothing to replace.
        if (active->Id == offer->Id) return;
        Ask("There is an active mission at the moment. Do you want to cancel it to start a new one",
            Guarded(this, [this, giver, active] {
                Cancel(active);
                TalkTo(giver);
            }));
    } else if (giver->CanOfferTo(_character->Object())) {
        // The list cannot be empty here, as `offer` was found in it. A main quest in front starts
        // without a question.
        if (Missions::IsMain(giver->Quests.front()->Id)) return TalkTo(giver);
        Ask("Do you want to start a side mission?", Guarded(this, [this, giver] { TalkTo(giver); }));
    }
}

bool KrQuestSensor::CanTalk() const {
    // The driving state and a vehicle above the hero are tested separately, and either is enough
    // to refuse, as is a conversation already running.
    return _character && !_character->IsDead() && _character->currentState != KrCharacter::CharacterState::Driving &&
           !_character->GetComponentInParent<DrivableVehicle>() && !Quests::Conversation::IsRunning();
}

void KrQuestSensor::TalkTo(Ref<Quests::QuestGiver> giver) {
    if (!giver) return;  // It may have gone while the question was open.
    // Turns the giver towards this object before the talk, with the direction flattened so that a
    // difference in height does not tilt it.
    giver->Object().SetForward((Object().Position() - giver->Object().Position()).Flat());
    giver->StartDialogue(_character->Object());
    GlobalVariables::Instance()->SetCurrentQuestGiver(giver);
}

}  // namespace Kr::Scripts
