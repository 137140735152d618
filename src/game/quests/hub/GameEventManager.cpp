/*
 * Holds the quests on offer and the quests running, and moves each one between the two lists as it
 * starts, ends, fails or is cancelled. On start it builds the quests and puts those that are open
 * on the map; StartQwest takes one from the offered list, and the quest reports back through
 * QwestResolved after its last task. ReleaseQwest is the clean-up shared by the endings and
 * expects the quest to have left ActiveQwests already. The frame and step hooks drive the map mark
 * and the watch on the spied car, and achievements are loaded on waking.
 */
#include "game/quests/hub/GameEventManager.h"

#include <algorithm>

#include "engine/core/Containers.h"
#include "engine/core/Time.h"
#include "game/economy/achievements/Achievement.h"
#include "game/economy/pickups/CollectionPickUpsManager.h"
#include "game/foundation/audio/BackgroundMusic.h"
#include "game/foundation/audio/PointSoundManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/player/body/Player.h"
#include "game/player/body/PlayerManager.h"
#include "game/quests/authoring/QwestMaker.h"
#include "game/quests/boss/MissionManager.h"
#include "game/quests/hub/QuestForBuyItem.h"
#include "game/quests/hub/Qwest.h"
#include "game/quests/hub/QwestProfile.h"
#include "game/quests/hub/QwestStart.h"
#include "game/quests/hub/StartSpontaiousQuest.h"
#include "game/quests/tasks/SpyingTask.h"
#include "game/quests/views/PhonePanel.h"
#include "game/quests/views/QwestTimerManager.h"
#include "game/quests/views/SpyingSlider.h"
#include "game/ui/gps/GPSManager.h"
#include "game/ui/hud/InGameLogManager.h"
#include "game/ui/hud/MessageType.h"
#include "game/ui/marks/UIMarkManager.h"
#include "game/ui/menus/UIGame.h"
#include "game/ui/minimap/MarkForMiniMap.h"
#include "game/vehicles/body/DrivableVehicle.h"

using namespace Engine;
using Game::Character::CharacterController::PlayerManager;
using Game::GPS::GPSManager;
using Game::MiniMap::MarkForMiniMap;
using Game::Mission::MissionManager;
using Game::UI::UIGame;
using Game::Vehicle::DrivableVehicle;

namespace Game::GlobalComponent::Qwest {

void GameEventManager::WhenAwake() {
    if (!instance) instance = this;
    LoadAchievements();
}

// The screen, the map and the pool wake after the hub, so whatever needs them waits until now.
void GameEventManager::WhenStarted() {
    gps = FindInScenes<GPSManager>();
    // Only the manager that became the instance subscribes, so a second one does not save again on
    // the same menu events.
    if (const auto screen = UIGame::Instance(); screen && instance == this) {
        screen->OnExitInMenu.Add(this, &GameEventManager::SaveAchievements);
        screen->OnPausePanelOpen.Add(this, &GameEventManager::SaveAchievements);
    }
    // The marks are hidden before any quest is offered, because OfferUnfinishedQwests shows the
    // ones it needs and a later sweep would hide them again.
    if (MapMarksListTransform) {
        for (const auto& mark : MapMarksListTransform->GetComponentsInChildren<MarkForMiniMap>()) mark->HideIcon();
    }
    if (const auto maker = GetComponentInChildren<QwestMaker>()) allQwests = maker->BuildQwests();
    OfferUnfinishedQwests();
}

// The clock runs only while a car is being spied on. With a duration of 120, the timer event goes
// out on the first step that brings the sum to 120 or more.
void GameEventManager::EachStep() {
    if (!spyingQuestVehicle) return;
    spyingQuestTimer += Time::StepLength();
    if (spyingQuestTimer < SpyingQuestDuration) return;
    Event->QuestTimerEvent();
    spyingQuestTimer = 0.0f;
}

void GameEventManager::EachFrame() {
    if (MMMark) MoveMapMark();
    if (spyingQuestVehicle) WatchSpyingDistance();
}

void GameEventManager::WhenPaused(bool paused) {
    if (paused) SaveAchievements();
}

void GameEventManager::WhenQuitting() {
    SaveAchievements();
}

// Every achievement is initialised before the first is loaded. Finished ones stay out of
// activeAchievements and so hear no events, but they remain in allAchievements and are still
// saved.
void GameEventManager::LoadAchievements() {
    allAchievements = GetComponentsInChildren<Achievement>();
    activeAchievements.clear();
    for (const auto& achievement : allAchievements) achievement->Init();
    for (const auto& achievement : allAchievements) {
        // Saving before loading overwrites the stored progress with the freshly initialised state,
        // which the next line then reads back.
        if (AchievmentsReset) achievement->SaveAchiev();
        achievement->LoadAchiev();
        if (!achievement->achiveParams.isDone) activeAchievements.push_back(achievement);
    }
}

void GameEventManager::SaveAchievements() {
    for (const auto& achievement : allAchievements) achievement->SaveAchiev();
    if (const auto collections = CollectionPickUpsManager::Instance()) collections->SaveCollections();
}

// A quest is open when it has no living parent or its parent is finished. In a chain A, B, C with
// only A finished, B is placed and C waits until QwestResolved reaches it through B's QwestTree.
// Spontaneous quests get no start point; the first unfinished one in build order is kept for the
// phone.
void GameEventManager::OfferUnfinishedQwests() {
    const auto finished = QwestProfile::QwestStatus();
    for (const auto& qwest : allQwests) {
        if (finished.contains(qwest->Name)) continue;
        if (IsSpontanious(qwest->Name)) {
            if (!nextSpontaneousQuest) nextSpontaneousQuest = qwest;
        } else if (const auto parent = qwest->ParentQwest.lock(); !parent || finished.contains(parent->Name)) {
            PlaceQuestOnMap(qwest);
        }
    }
}

void GameEventManager::StartQwest(std::shared_ptr<Qwest> qwest) {
    // The time check comes first, so a start refused during a timed quest leaves the quest on
    // offer.
    if (TimeQwestActive() || !RemoveFirst(availableQwests, qwest)) return;
    ToggleQwestMark(qwest, false);
    // The quest must be listed before Init, since its first task may complete it there and
    // QwestResolved has to find it in order to remove it.
    ActiveQwests.push_back(qwest);
    qwest->Init();
    if (!Contains(ActiveQwests, qwest)) return;  // Its first tasks ended it at once.

    MarkedQwest = qwest;
    RefreshQwestArrow();
    if (qwest->IsTimeQwest()) {
        CurrentTimeQwest = qwest;
        if (const auto music = BackgroundMusic::instance()) music->PlayTimeQuestClip();
    }
}

void GameEventManager::QwestResolved(std::shared_ptr<Qwest> qwest) {
    RemoveFirst(ActiveQwests, qwest);
    // A repeatable quest is never recorded as finished here. It offers itself again in place of
    // its successors.
    if (qwest->RepeatableQuest) {
        nextQuests = {qwest};
    } else {
        auto finished = QwestProfile::QwestStatus();
        // The profile is written only when the name is new to it.
        if (finished.emplace(qwest->Name, true).second) QwestProfile::SetQwestStatus(finished);
        nextQuests = qwest->QwestTree;
    }
    for (const auto& next : nextQuests) PlaceQuestOnMap(next);
    ReleaseQwest(qwest);
}

void GameEventManager::QwestFailed(std::shared_ptr<Qwest> qwest) {
    // It leaves the list first, because tearing a task down raises events that would fail it again.
    if (!RemoveFirst(ActiveQwests, qwest)) return;
    if (const auto task = qwest->GetCurrentTask()) {
        task->Finished(false);
        // A failed spying quest also gives its car back to the pool.
        if (std::dynamic_pointer_cast<SpyingTask>(task)) SpyingQuestFailed();
    }
    ReleaseQwest(qwest);
    PlaceQuestOnMap(qwest);
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::QuestFailed, qwest->QwestTitle);
    PointSoundManager::Instance()->PlaySoundAtPoint(Vec3::Zero, "QwestFailed");
}

// Ends the quest through the task's Cancel instead of Finished(false). This method does not offer
// the quest again; ResetQwestCancel is the call that does.
void GameEventManager::QwestCancel(std::shared_ptr<Qwest> qwest) {
    if (!RemoveFirst(ActiveQwests, qwest)) return;
    if (const auto task = qwest->GetCurrentTask()) task->Cancel();
    ReleaseQwest(qwest);
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::QuestItem, qwest->QwestTitle + " canceled");
}

void GameEventManager::ResetQwestCancel(std::shared_ptr<Qwest> qwest) {
    PlaceQuestOnMap(qwest);
}

void GameEventManager::ReleaseQwest(std::shared_ptr<Qwest> qwest) {
    if (MarkedQwest == qwest) {
        // The mark passes to the quest that has been running longest. If the ended quest were
        // still in ActiveQwests, it could be picked again here.
        MarkedQwest = ActiveQwests.empty() ? nullptr : ActiveQwests.front();
        RefreshQwestArrow();
    }
    if (QwestTimerManager::InstanceExist()) QwestTimerManager::Instance()->QwestCanceled(qwest);
    if (CurrentTimeQwest == qwest) {
        // Clearing this lets StartQwest accept quests again and lets events reach the other active
        // quests.
        CurrentTimeQwest = nullptr;
        if (const auto music = BackgroundMusic::instance()) music->StopTimeQuestClip();
    }
}

void GameEventManager::PlaceQuestOnMap(std::shared_ptr<Qwest> qwest) {
    // A quest already on offer is skipped, as listing it twice would also spawn a second start
    // point.
    if (Contains(availableQwests, qwest)) return;
    availableQwests.push_back(qwest);
    GenerateQwestStartPoint(qwest);
}

void GameEventManager::GenerateQwestStartPoint(std::shared_ptr<Qwest> qwest) {
    const Ref<QwestStart> start = PoolManager::Instance()->GetFromPool(QwestStartPrefab, qwest->StartPosition);
    // Start points are reused, so the link to the quest is dropped before the object goes back to
    // the pool.
    PoolManager::Instance()->AddBeforeReturnEvent(start, [start](Ref<SceneObject>) { start->Qwest = nullptr; });
    start->Qwest = qwest;
    start->Object().SetParent(Object());
    // A radius of 0 keeps the scale at 1, and a radius of 2 gives 3.
    start->Object().SetLocalScale(Vec3::One * (qwest->AdditionalStartPointRadius + 1));
    ToggleQwestMark(qwest, true);
}

void GameEventManager::ToggleQwestMark(std::shared_ptr<Qwest> qwest, bool value) {
    // An id of -1 means that the quest has no start mark. Otherwise the id is a child index,
    // looked up on first use and then kept on the quest.
    if (qwest->MMMarkId == -1) return;
    auto& mark = qwest->MarkForMiniMap;
    if (!mark) mark = MapMarksListTransform->Child(qwest->MMMarkId)->GetComponent<MarkForMiniMap>();
    if (value) {
        mark->Object().SetPosition(qwest->StartPosition);
        mark->Object().SetActive(true);
        mark->ShowIcon();
    } else {
        mark->HideIcon();
        mark->Object().SetActive(false);
    }
}

Ref<SceneObject> GameEventManager::MarkedTarget() const {
    return MarkedQwest ? MarkedQwest->GetQwestTarget() : nullptr;
}

// Runs every frame, so the mark and the GPS point keep up with a target that moves. Without a
// target both are taken away.
void GameEventManager::MoveMapMark() {
    if (!MMMark->IsActiveAndEnabled()) MMMark->Object().SetActive(true);
    if (const auto target = MarkedTarget()) {
        MMMark->Object().SetPosition(target->Position());
        MMMark->ShowIcon();
        if (gps) gps->SetQwestPointPosition(target->Position());
    } else {
        MMMark->HideIcon();
        if (gps) gps->DeleteQwestPoint();
    }
}

// The arrow needs both a target and the profile setting. Call this whenever the marked quest or
// its current task changes, because nothing refreshes it per frame.
void GameEventManager::RefreshQwestArrow() {
    const auto marks = UIMarkManager::Instance();
    if (!marks) return;
    const auto target = MarkedTarget();
    const bool shown = target && QwestProfile::QwestArrow();
    if (shown) marks->SetTargetStaticMark(target);
    marks->ActivateStaticMark(shown);
}

void GameEventManager::AddQuestCar(Ref<DrivableVehicle> vehicle) {
    // Setting this starts both the spying clock and the distance check, which test nothing else.
    spyingQuestVehicle = vehicle;
    vehicle->SetQuestTarget(true);
    SpyingSlider->Object().SetActive(true);
}

void GameEventManager::ReturnQuestCar() {
    if (spyingQuestVehicle) spyingQuestVehicle->SetQuestTarget(false);
    spyingQuestVehicle = nullptr;
    SpyingSlider->Object().SetActive(false);
    spyingQuestTimer = 0.0f;
    // The event goes last, so a task that reacts to it already finds no spied car and a timer at
    // zero.
    Event->ToFarFromQuestTargetEvent();
}

// Only hands the car to the pool. The reference, the slider and the timer are reset in
// ReturnQuestCar.
void GameEventManager::SpyingQuestFailed() {
    if (spyingQuestVehicle) PoolManager::Instance()->ReturnToPool(spyingQuestVehicle);
}

Ref<SceneObject> GameEventManager::GetSpyingQuestTarget() const {
    if (!spyingQuestVehicle) return nullptr;
    return spyingQuestVehicle->Object();
}

void GameEventManager::WatchSpyingDistance() {
    const Vec3 player = PlayerManager::Instance()->Player->Object().Position();
    const float distance = Vec3::Distance(spyingQuestVehicle->Object().Position(), player);
    if (distance > MaxDistance || distance < MinDistance) SpyingQuestFailed();
    // With limits of 20 and 100, a distance of 60 gives (60 - 20) / 80 = 0.5, and 30 seconds out
    // of 120 give 0.25.
    SpyingSlider->SetValue((distance - MinDistance) / (MaxDistance - MinDistance),
                           spyingQuestTimer / SpyingQuestDuration);
}

// False comes back while a mission is running or when there is no phone panel. True covers a
// ringing phone as well as having nothing to offer, so it does not mean that a quest has started.
bool GameEventManager::TryStartSpontaiousQuest() {
    if (!nextSpontaneousQuest) return true;
    if (MissionManager && !MissionManager->MissionInactive()) return false;
    // What was bought since the scene started is out of the draw by now, so the phone does not ring with an offer that
    // answering could no longer start.
    if (!CanOfferNextSpontaneousQuest()) return true;
    if (!PhonePanel) return false;
    PhonePanel->Call(Guarded(this, [this] { StartNextSpontaneousQuest(); }));
    return true;
}

// Each call draws the rewards anew, so the answer holds for the latest draw only. A quest that
// sells a car needs rewardItemCar, and a drawn weapon does not help it. A quest that sells nothing
// needs just a branch.
bool GameEventManager::CanOfferNextSpontaneousQuest() {
    const auto offers = startSpontaniousQuest;
    offers->RandomiseTheRewards();
    if (!offers->spontaneousQuestBranche) return false;  // Nothing is left to offer.
    // The draw covers the branch of the day, which need not be the quest's own: its item may be missing still.
    const auto selling = std::dynamic_pointer_cast<QuestForBuyItem>(nextSpontaneousQuest);
    return !selling ||
           (selling->buyItemReward.rewardIsACarNotAWeapon ? offers->rewardItemCar : offers->rewardItemWeapon);
}

void GameEventManager::StartNextSpontaneousQuest() {
    // Something may have been bought while the phone rang.
    if (!CanOfferNextSpontaneousQuest()) return;
    // StartQwest accepts only offered quests, so this one is listed directly. PlaceQuestOnMap
    // would also create a start point for it.
    availableQwests.push_back(nextSpontaneousQuest);
    StartQwest(nextSpontaneousQuest);
}

// Matches the quest's name against the branch objects' names, so the two must be spelled alike.
bool GameEventManager::IsSpontanious(const std::string& questName) const {
    return startSpontaniousQuest &&
           std::ranges::any_of(startSpontaniousQuest->spontaneousQuestBranches,
                               [&](const auto& branch) { return branch->Name() == questName; });
}

}  // namespace Game::GlobalComponent::Qwest
