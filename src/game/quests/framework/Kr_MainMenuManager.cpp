/*
 * Reacts to the end of a mission or of the hero's life: it shows the matching panel, reports the
 * result and, after a failure, puts the hero back at a home. Both kinds of failure meet in
 * ShowFailure, whose timer leads to RestartClick and on to AnimationRestart, which runs ResetWorld
 * while the screen is covered. A success found through the journal waits in successShow until no
 * conversation runs, and EachFrame then passes it to the panel. The input block is a shared
 * counter that failures and talks raise and the restart sets to zero.
 */
#include "game/quests/framework/Kr_MainMenuManager.h"
#include "game/player/progress/PlayerInfoManager.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Containers.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterCapsule.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "engine/system/Text.h"
#include "game/camera/CameraWeapon.h"
#include "game/city/traffic/KrTrafficManager.h"
#include "game/city/traffic/RestartEvent.h"
#include "game/economy/rewards/MissionSuccessPanel.h"
#include "game/economy/rewards/RewardInfo.h"
#include "game/economy/rewards/RewardPanel.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/body/PlayerDieManager.h"
#include "game/player/hero/DummyRagdoll.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/hero/KrCharacterAiming.h"
#include "game/player/hero/KrCharacterController.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/quests/framework/ForceMissionGiver.h"
#include "game/quests/framework/Missions.h"
#include "game/quests/framework/QuestData.h"
#include "game/quests/framework/RewardInfoEvent.h"
#include "game/quests/taxi/StartQuestEvent.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AppEventTracker.h"
#include "game/ui/kit/UIElement.h"
#include "game/ui/kit/UIState.h"
#include "game/ui/state/TransitionEvent.h"
#include "game/ui/state/UIEvent.h"
#include "game/ui/state/UIManager.h"
#include "packages/events/AssetEvent.h"
#include "packages/events/Bus.h"
#include "packages/quests/Conversation.h"
#include "packages/quests/Messages.h"
#include "packages/quests/Quest.h"
#include "packages/quests/QuestGiver.h"
#include "packages/quests/QuestJournal.h"
#include "packages/quests/QuestState.h"
#include "packages/quests/SaveSystem.h"
#include "packages/services/Analytics.h"
#include "packages/services/ReportLog.h"
#include "packages/virtual_camera/Brain.h"
#include "packages/virtual_camera/VirtualCamera.h"

using namespace Engine;
using Game::Character::PlayerInteractionsManager;
using Game::Character::CharacterController::PlayerDieManager;

namespace Kr::Scripts {

namespace {

using LevelStatus = Analytics::Feature_LEVEL_STATUS;

constexpr float FailureDisplayTime = 3.0f;  // Seconds.
constexpr float TransitionTime = 1.0f;      // Seconds.

// The main or side label is judged by the current mission and not by missionName, so the current
// mission has to be set before this is called.
void Report(LevelStatus::ACTION_NAME action, const std::string& missionName, LevelStatus::RESULT result) {
    const bool isMain = Missions::IsMain(Kr_MainMenuManager::CurrentMission());
    AppEventTracker::Push_LevelStatus(action, missionName, isMain ? "Main" : "Side", result);
}

void RefreshCurrentGiver() {
    if (const auto giver = GlobalVariables::Instance()->CurrentQuestGiver()) giver->RecordQuestsByState();
}

/// The homes in the order by which the checkpoint counts them.
std::vector<Ref<SceneObject>> Homes() {
    std::vector<Ref<SceneObject>> homes;
    for (const auto& location : KrTrafficManager::GetLocations("Home")) homes.push_back(location->EntityObject());
    return homes;
}

// The saved number is an index into Homes(), except that 0 stands for the home named HOME in any
// letter case, or the first one if none has that name. With three homes, 2 gives the last, while 3
// or -1 falls back to the first. The result is null only when there are no homes.
Ref<SceneObject> SavedHome() {
    const auto homes = Homes();
    if (homes.empty()) return nullptr;
    const int index = Preferences::GetInt("RespawnPoint");
    if (index != 0) return index > 0 && index < SizeOf(homes) ? homes[index] : homes.front();
    const auto named =
        std::ranges::find_if(homes, [](const auto& home) { return Text::ToUpper(home->Name()) == "HOME"; });
    return named == homes.end() ? homes.front() : *named;
}

// The first home is the fallback, so a hero farther than the search range from them all still gets
// one; the result is null only without homes. At equal distances the earlier home wins, because
// the comparison is strict.
Ref<SceneObject> NearestHome(Vec3 position) {
    constexpr float SearchRange = 9999.0f;  // Metres.
    const auto homes = Homes();
    Ref<SceneObject> nearest = homes.empty() ? nullptr : homes.front();
    float best = SearchRange;
    for (const auto& home : homes) {
        if (const float distance = Vec3::Distance(home->Position(), position); distance < best) {
            best = distance;
            nearest = home;
        }
    }
    return nearest;
}

// Gives the aiming axis and the look-at target the same yaw, then runs the live camera ahead in
// one step so that it doesn't swing round in view. Without a weapon camera, a brain or a live
// camera, only the aim is turned.
void TurnView(KrCharacter& hero, float yaw) {
    constexpr float SettlingTime = 10.0f;  // Seconds; long enough for any camera lag to run out.
    const auto aiming = hero.KrCharacterAiming();
    aiming->xAxisLook.SetValue(yaw);
    aiming->cameraLookAt->SetEuler(aiming->cameraLookAt->Euler().WithY(yaw));
    const auto camera = GlobalVariables::Instance()->CameraWeapon();
    const auto brain = camera ? camera->GetComponentInParent<VirtualCameras::Brain>() : nullptr;
    if (brain && brain->LiveCamera()) brain->LiveCamera()->Advance(SettlingTime);
}

/// `tilt` is the pitch and roll that the hero is to have there.
void PutHeroAt(Ref<SceneObject> home, Vec3 lift, Vec3 tilt) {
    if (!home) return;
    const auto hero = Missions::Hero();
    const auto capsule = hero->GetComponent<CharacterCapsule>();
    const float yaw = home->Euler().y;

    // The capsule takes no part in the jump. Nothing between here and the line that enables it
    // again may return early, or the hero would be left without it.
    capsule->SetEnabled(false);
    if (const auto ragdoll = hero->ControllerWrapper()->Ragdoll())
        ragdoll->dummy->Object().SetPosition(home->Position());
    hero->Object().SetPose(home->Position() + lift, Quat::FromEuler(tilt.WithY(yaw)));
    // The rigid body gets the same lifted position as the scene object, so that the two agree
    // after the jump.
    if (hero->rigidbody) hero->rigidbody->SetPosition(home->Position() + lift);
    TurnView(*hero, yaw);
    capsule->SetEnabled(true);
}

// The restart proper, run by AnimationRestart under its cover. The old scenery goes first, then
// the hero is reset and moved, and new scenery is created before RestartEvent is raised, so that
// its listeners find the world already rebuilt.
void ResetWorld() {
    // One that he began during the failure, walking into a giver as the mission failed, is about a giver that goes now.
    Quests::Conversation::BreakOff();
    const auto hero = Missions::Hero();
    Missions::HideGangMarkers(false, false);
    // This has to come before the scenery is destroyed, since a child object goes with its parent.
    hero->Object().SetParent(nullptr);  // He may be sitting in a vehicle of the scenery.
    if (const auto regions = Quests::SaveSystem::Current()) {
        Quests::SaveSystem::ClearCurrent();
        // Switched off as well as destroyed, so that the old scenery is inactive from here on,
        // whenever the destruction takes effect.
        regions->Object().SetActive(false);
        Destroy(regions->Object());
    }

    // Chosen before the reset and the move below, so that the distance is measured from where the
    // hero was when he failed.
    const auto home = NearestHome(hero->Object().Position());
    PlayerDieManager::Instance()->RestartClick();
    if (const auto traffic = KrTrafficManager::Instance()) traffic->SetStarOverride(-1);
    if (const auto giver = ForceMissionGiver::Instance()) giver->StopMissionRoutines();
    // He is set down a little above the home and upright: the zero tilt drops any pitch and roll
    // left from the failure, and only the home's yaw is used.
    PutHeroAt(home, Vec3::Up, Vec3::Zero);
    hero->ControllerWrapper()->gravityEnabled = true;

    if (const auto regions = Missions::RegionTemplate()) Instantiate(regions);
    ::Events::Bus::Raise(RestartEvent{});
}

}  // namespace

// Each subscription is made under this object as its key, and WhenDisabled removes them by the
// same key, so a new one here needs its counterpart there. The journal can't be subscribed to yet,
// as the hero may not exist; WatchJournal does that later.
void Kr_MainMenuManager::WhenEnabled() {
    const auto globals = GlobalVariables::Instance();
    globals->wastedEvent->Add(this, &Kr_MainMenuManager::WastedShow);
    globals->missionFailEvent->Add(this, &Kr_MainMenuManager::MissionFail);
    globals->missionSuccessEvent->Add(this, &Kr_MainMenuManager::MissionComplete);
    ::Events::Bus::Add<RewardInfoEvent>(this, &Kr_MainMenuManager::ShowRewards);
    ::Events::Bus::Add<QuestTaxiCompleteEvent>(
        this, [this](const QuestTaxiCompleteEvent& event) { missionSuccessPanel->ShowQuestTaxiComplete(event.quest); });
    Quests::Messages::Listen(
        this, [](const Quests::Message& message) { NoteMissionStart(message.Sender.As<Quests::Quest>()); },
        Quests::Messages::NewQuest);
    StartRoutine(WatchJournal());
}

void Kr_MainMenuManager::WhenStarted() {
    LoadGame();
}

// Compares the present state of the talk with that of the last frame, so that the UI state and the
// input block change once when a talk starts and once when it ends, not in each frame.
void Kr_MainMenuManager::EachFrame() {
    const bool talking = Quests::Conversation::IsRunning();
    // The exchange empties successShow before the panel is called, so one success is shown once.
    // There is room for a single success: a second one that arrives during the same talk replaces
    // the first.
    if (successShow && !talking) missionSuccessPanel->ShowComplete(*std::exchange(successShow, std::nullopt));
    if (talking == conversation) return;

    conversation = talking;
    if (talking) {
        UIManager::AddState(UIState::Conversation);
        ++GlobalVariables::blockInput;
    } else {
        UIManager::RemoveState(UIState::Conversation);
        // A restart during the talk has lifted its block already.
        GlobalVariables::ReleaseInputBlock();
    }
}

// The panel settles before the profile is saved, so that whatever it still adds to the profile is
// part of the save.
void Kr_MainMenuManager::WhenQuitting() {
    missionSuccessPanel->SettleUp();
    // The profile may have had its turn already.
    Game::Character::PlayerInfoManager::Instance()->SaveAllInfoValues();
}

// Unlike WhenEnabled, this allows for the globals being gone already, as can happen while the game
// shuts down. The journal is null if the hero never appeared.
void Kr_MainMenuManager::WhenDisabled() {
    if (const auto globals = GlobalVariables::Instance()) {
        globals->wastedEvent->RemoveAll(this);
        globals->missionFailEvent->RemoveAll(this);
        globals->missionSuccessEvent->RemoveAll(this);
    }
    ::Events::Bus::RemoveAll<RewardInfoEvent>(this);
    ::Events::Bus::RemoveAll<QuestTaxiCompleteEvent>(this);
    Quests::Messages::StopListening(this);
    if (_journal) _journal->QuestStateChanged.RemoveAll(this);
}

// Waits frame by frame until there is a hero, because his journal is a component on him.
Routine Kr_MainMenuManager::WatchJournal() {
    while (!Missions::Hero()) co_await NextFrame();
    _journal = Missions::Hero()->GetComponent<Quests::QuestJournal>();
    // The component may have been disabled during the wait. Subscribing then would leave a handler
    // behind that WhenDisabled has already had its chance to remove.
    if (_journal && IsEnabled()) _journal->QuestStateChanged.Add(this, &Kr_MainMenuManager::JournalOnquestStateChanged);
}

// Messages without a quest, and quests that aren't missions, leave the current mission as it is.
// The id is stored before the report, which reads it to tell main from side.
void Kr_MainMenuManager::NoteMissionStart(Ref<Quests::Quest> quest) {
    if (!quest || !quest->IsMission()) return;
    currentMission = quest->Id;
    Report(LevelStatus::ACTION_NAME::_start, currentMission, LevelStatus::RESULT::NONE);
}

// Only success matters here. The panel is for missions and is left to EachFrame, since the quest
// may have succeeded in the middle of a talk; the save and the checkpoint follow for any quest
// that succeeds.
void Kr_MainMenuManager::JournalOnquestStateChanged(Ref<Quests::Quest> quest) {
    if (quest->State() != Quests::QuestState::Successful) return;
    if (quest->IsMission()) successShow = QuestData{quest};
    Quests::SaveSystem::SaveToSlot();
    if (const auto traffic = KrTrafficManager::Instance()) traffic->SaveCheckPoint();
}

// Shows the panel at once, without the wait for a talk that the journal's route has. The report
// carries the id of the finished quest, while the side quest message depends on the current
// mission.
void Kr_MainMenuManager::MissionComplete(const QuestData& data) {
    missionSuccessPanel->ShowComplete(data);
    if (data.quest->IsMission() && !Missions::IsMain(currentMission))
        Quests::Messages::Send(this, "Complete Side Quest");
    Report(LevelStatus::ACTION_NAME::_finish, data.quest->Id, LevelStatus::RESULT::_win);
    RefreshCurrentGiver();
}

// With an ads manager the panel is left to the callback given to the ad, and without one it is
// shown directly. The three seconds before the restart therefore count from the panel, while the
// loss is reported straight away.
void Kr_MainMenuManager::MissionFail() {
    const auto display = [this] {
        if (Missions::Hero()->currentState == KrCharacter::CharacterState::Driving)
            PlayerInteractionsManager::Instance()->ProcessGetOut(false);
        ShowFailure(missionFail);
    };
    if (AdsManager::instance) {
        AdsManager::instance->ShowAdUnit(Guarded(this, display), "FA_FailMission");
    } else {
        display();
    }
    Report(LevelStatus::ACTION_NAME::_finish, currentMission, LevelStatus::RESULT::_lose);
    RefreshCurrentGiver();
}

// Shares the panel's timing and the restart with MissionFail, but goes there directly, without an
// ad.
void Kr_MainMenuManager::WastedShow() {
    ShowFailure(wastedPanel);
    Report(LevelStatus::ACTION_NAME::_finish, currentMission, LevelStatus::RESULT::_die);
}

void Kr_MainMenuManager::ShowFailure(Ref<OmbrixEngine::UI::UIElement> panel) {
    // A talk that he was having ends here, unheard. Run on, it would go on over his new start at home, with him
    // unseen and the view on a speaker far away, and then set off what it ends with, such as the mission offered.
    Quests::Conversation::BreakOff();
    panel->Show();
    // Timed by the clock on the wall, like the cover after it: a dialog or pop-up that pauses the game behind the
    // banner would otherwise hold the restart, and the blocked controls, for ever.
    CallLater(
        FailureDisplayTime, [this] { RestartClick(); }, Clock::Real);
    ::Events::Bus::Raise(UIEvent{"Failed"});
    // AnimationRestart lifts this block. The banner's 3 seconds and the two waits of 1 second
    // under the cover add up to about 5 seconds without controls.
    ++GlobalVariables::blockInput;
}

// Each reward is copied into a shared row of its own, so the rows don't depend on the event, which
// may be gone once this returns. The search includes inactive children, so the list is found even
// while it is switched off.
void Kr_MainMenuManager::ShowRewards(const RewardInfoEvent& event) {
    std::vector<std::shared_ptr<RewardInfo>> rows;
    for (const RewardInfo& reward : event.rewards) rows.push_back(std::make_shared<RewardInfo>(reward));
    rewardPanel->Show();
    rewardPanel->GetComponentInChildren<RewardPanel>(Inactive::Include)->SetDataSource(std::move(rows));
}

// Closes whichever failure panel is open, so the caller needn't say which kind of failure led
// here.
void Kr_MainMenuManager::RestartClick() {
    for (const auto& panel : {wastedPanel, missionFail}) {
        if (panel->Object().IsActive()) panel->Close();
    }
    StartRoutine(AnimationRestart(ResetWorld));
}

// The callback is taken by value because the routine goes on after the call has returned, when a
// reference could point to a destroyed function object.
Routine Kr_MainMenuManager::AnimationRestart(std::function<void()> resetCallBack) {
    // The cover is timed by the clock on the wall: a pop-up that pauses the game behind it would otherwise hold it
    // for ever, and hide that pop-up's own button.
    ::Events::Bus::Raise(TransitionEvent{true});
    co_await RealSeconds(TransitionTime);
    // An error here must not leave the screen covered and the controls blocked.
    Shielded(nullptr, "the restart", resetCallBack);
    co_await RealSeconds(TransitionTime);
    ::Events::Bus::Raise(TransitionEvent{false});
    ::Events::Bus::Raise(UIEvent{"Restart"});
    // Set to zero instead of lowered by one, which also drops blocks raised elsewhere, such as
    // that of a talk broken off by the failure.
    GlobalVariables::blockInput = 0;
}

void Kr_MainMenuManager::LoadGame() {
    StartRoutine(PlaceAtRespawnPoint());
}

// Waits a frame so that objects starting in the same frame as this one can get ready first. Unlike
// a restart, it adds no lift and keeps the hero's own pitch and roll. Without a hero or a home
// nothing moves.
Routine Kr_MainMenuManager::PlaceAtRespawnPoint() {
    co_await NextFrame();
    if (const auto hero = Missions::Hero()) PutHeroAt(SavedHome(), Vec3::Zero, hero->Object().Euler());
}

}  // namespace Kr::Scripts
