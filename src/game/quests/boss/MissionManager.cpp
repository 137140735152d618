/*
 * Runs a boss mission from the trigger in the city to the arena and back. A trigger selects a
 * mission; once the player confirms, a state machine goes through StartUp, Preplay and Playing,
 * with timed waits in between. The boss's death starts a routine that pays the rewards and leads
 * to End, and a lost fight goes to End at once. The methods share m_Variables, whose
 * m_CurrentMission must stay the same until EndGame has unloaded the arena by its name.
 */
#include "game/quests/boss/MissionManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/foundation/channels/GameEvent.h"
#include "game/player/body/Player.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/quests/boss/MissionList.h"
#include "game/quests/boss/MissionManagerVariables.h"
#include "game/quests/boss/MissionReward.h"
#include "game/quests/boss/TriggerPoint.h"
#include "game/quests/boss/body/BossHitEntity.h"
#include "game/quests/boss/body/BossManager.h"
#include "game/ui/minimap/MarkForMiniMap.h"

namespace Game::Mission {

using namespace Engine;
using Game::Character::PlayerInteractionsManager;
using Game::Character::CharacterController::PlayerManager;

namespace {

constexpr float RearmDistance = 5;  // Metres.

// Seconds.
constexpr float RearmDelay = 5;
constexpr float RearmPeriod = 1;
constexpr float LoadingTime = 3;
constexpr float LeadInTime = 1;
constexpr float RewardPeriod = 1;
constexpr float PauseAfterRewards = 3;
constexpr float CompletePanelTime = 1;
constexpr float UnloadDelay = 3;

}  // namespace

void MissionManager::WhenEnabled() {
    Scenes::Loaded().Add(this, &MissionManager::OnSceneLoaded);
}

void MissionManager::WhenDisabled() {
    Scenes::Loaded().RemoveAll(this);
}

void MissionManager::OnSceneLoaded(Ref<Scene> scene, LoadMode /*mode*/) {
    const auto mission = m_Variables->m_CurrentMission;
    // Other scenes raise the same event, so the name decides. The scene kept here lets
    // LoadLevelMission spot an arena that is still loaded.
    if (mission && scene->Name() == mission->sceneName) m_CurrenScene = scene;
}

void MissionManager::Setup() {
    m_State = MissionState::Inactive;
    m_Variables->Instance = this;
    m_Variables->Clear();
    for (int index = 0; index < m_MissionsConfigs->Count(); ++index) {
        const auto mission = m_MissionsConfigs->Item(index);
        const auto mark = Instantiate(m_MarkObject, m_MarkHolder);
        const auto trigger = Instantiate(m_TriggerPointObject, m_TriggerHolder);
        mark->Object().SetPosition(mission->startPosition.position);
        trigger->Object().SetPosition(mission->startPosition.position);
        // The index is captured by value because the trigger fires after the loop is over. It is
        // later used on m_Variables, so the containers must stay in the order of
        // m_MissionsConfigs.
        trigger->m_OnCharacterEnter.Add(this, [this, index] { PlayerStartMissionTriggerHandler(index); });
        m_Variables->Add({mission, mark, trigger});
    }
    if (m_Variables->Count() > 0) m_Variables->m_CurrentMission = m_Variables->Item(0).mission;
}

void MissionManager::PlayerStartMissionTriggerHandler(int missionIndex) {
    m_Variables->m_SelectedMission = missionIndex;
    m_Variables->m_CurrentMission = m_Variables->Item(missionIndex).mission;
    OnMissionSelected->Raise();
}

void MissionManager::UserConfirmMission() {
    StartRoutine(RestartMissionTrigger());
    m_State = MissionState::StartUp;
}

void MissionManager::UserRejectMission() {
    StartRoutine(RestartMissionTrigger());
}

// Rearms the trigger once the player has walked off, whether he accepted or refused, so the offer
// does not come back while he stands there. The first look comes after 5 seconds, then one each
// second: a player 3 metres away at 5 seconds and 6 metres away at 6 has it reset at about 6
// seconds.
Routine MissionManager::RestartMissionTrigger() {
    // Taken before the wait, so a later selection cannot change which trigger is rearmed.
    const auto trigger = m_Variables->Item(m_Variables->m_SelectedMission).startPointTrigger;
    co_await Seconds(RearmDelay);
    while (Vec3::Distance(m_PlayerPosition->Position(), trigger->Object().Position()) < RearmDistance)
        co_await Seconds(RearmPeriod);
    trigger->Reset();
}

// Runs one step per frame; a state set by a handler is acted on in the next frame.
void MissionManager::HandleStateMachine() {
    switch (m_State) {
        case MissionState::Inactive:
            break;
        case MissionState::TimedTransition:
            return TimedTransition();
        case MissionState::StartUp:
            return StartUp();
        case MissionState::Preplay:
            return Preplay();
        case MissionState::Playing:
            return Playing();
        case MissionState::End:
            return EndGame();
    }
}

void MissionManager::SetTimedTransition(MissionState next, float seconds) {
    m_NextState = next;
    m_TransitionTime = seconds;
    m_State = MissionState::TimedTransition;
}

// With 3 seconds to wait and frames of 0.5 seconds, the sixth call brings the time to 0 and sets
// the next state.
void MissionManager::TimedTransition() {
    m_TransitionTime -= Time::Delta();
    if (m_TransitionTime <= 0) m_State = m_NextState;
}

void MissionManager::StartUp() {
    // A fight taken again from the defeat window waits until the hero has been brought back, or he would be sent
    // home from the arena as he comes round.
    if (const auto hero = PlayerManager::Instance()->Player; hero && hero->IsDead()) return;
    // Moves the state on, or the teleport and the loading would run again each frame. The early
    // return above relies on this: it leaves StartUp in place, so the test repeats.
    SetTimedTransition(MissionState::Preplay, LoadingTime);
    TeleportPlayerToMission();
    LazyLoadItems();
}

void MissionManager::Preplay() {
    RoundStarting();
}

void MissionManager::RoundStarting() {
    SetTimedTransition(MissionState::Playing, LeadInTime);
    OnMissionStarted->Raise();
}

// The state turns Inactive before the event, so listeners already find MissionInactive true.
void MissionManager::EndGame() {
    LazyUnLoadItems();
    m_State = MissionState::Inactive;
    OnMissionEnded->Raise();
}

void MissionManager::TeleportPlayerToMission() {
    const MissionPoint arrival = m_Variables->m_CurrentMission->teleportPosition;
    m_TeleportPlatform->SetPosition(arrival.position);
    ActivateTeleportPlatform(true);
    StartRoutine(TeleportPlayer(arrival.position, arrival.rotation));
}

void MissionManager::TeleportPlayerToCity() {
    const MissionPoint exit = m_Variables->m_CurrentMission->exitPosition;
    StartRoutine(TeleportPlayer(exit.position, exit.rotation));
}

// Tries again each frame until the teleport is accepted, so the move may come later than the call
// that started it.
Routine MissionManager::TeleportPlayer(Vec3 position, Quat rotation) {
    while (!PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(position, rotation)) co_await NextFrame();
}

void MissionManager::ActivateTeleportPlatform(bool value) {
    m_TeleportPlatform->SetActive(value);
}

void MissionManager::LazyLoadItems() {
    LoadLevelMission();
    LoadBoss();
    ActivateTeleportPlatform(false);
}

void MissionManager::LazyUnLoadItems() {
    UnloadBoss();
    UnloadLevelMission();
}

// Additive loading keeps the scenes already loaded. An arena that is still there is reported and
// not loaded a second time.
void MissionManager::LoadLevelMission() {
    const std::string& arena = m_Variables->m_CurrentMission->sceneName;
    if (m_CurrenScene && m_CurrenScene->IsLoaded() && m_CurrenScene->Name() == arena)
        return Log::Error("Last Mission level not unload!!! Fix TI!!!!!");
    Scenes::Load(arena, LoadMode::Additive);
}

void MissionManager::UnloadLevelMission() {
    Scenes::UnloadAsync(m_Variables->m_CurrentMission->sceneName);
}

// Removes a boss left from an earlier fight and clears won before the new one can die, or his
// death would pay nothing.
void MissionManager::LoadBoss() {
    UnloadBoss();
    won = false;
    const auto mission = m_Variables->m_CurrentMission;
    const auto boss =
        Instantiate(mission->bossObject, mission->bossSpawnPosition.position, mission->bossSpawnPosition.rotation);
    m_Variables->m_CurrentBoss = boss;
    boss->Setup(mission->m_LevelPoints);
    boss->m_HitEntity->DiedEvent.Add(this, &MissionManager::MissionCompleteHandler);
}

// The reference is emptied as it is read, so a further call, as LoadBoss makes after an EndGame,
// finds null and does nothing.
void MissionManager::UnloadBoss() {
    if (const auto boss = std::exchange(m_Variables->m_CurrentBoss, nullptr)) Destroy(boss->Object());
}

// In TimedTransition the next state tells which side of the fight this is: Preplay or Playing
// still counts as fighting, End does not.
void MissionManager::UserDieHadler() {
    // The boss fights from the moment he is loaded, so a death in the lead-in loses the fight too. Once he is
    // beaten the fight is won: a death while the rewards are paid and on the way home loses nothing.
    const bool fighting = m_State == MissionState::StartUp || m_State == MissionState::Preplay ||
                          m_State == MissionState::Playing ||
                          (m_State == MissionState::TimedTransition && m_NextState != MissionState::End);
    if (fighting && !won) MissionDefeat();
}

void MissionManager::MissionDefeatHandler() {
    MissionDefeat();
}

void MissionManager::MissionDefeat() {
    m_State = MissionState::End;
    OnMissionDefeate->Raise();
}

void MissionManager::MissionCompleteHandler() {
    MissionComplete();
}

// The exchange tests and marks the win in one step, so a second death starts no second payout.
void MissionManager::MissionComplete() {
    if (!std::exchange(won, true)) StartRoutine(RewardAndEndGame());
}

// The win is saved before the first wait, so it does not depend on the routine reaching its end.
// Two rewards take 2 seconds, the pause 3 and the panel 1, so the way home starts after about 6
// seconds and End follows 3 seconds later.
Routine MissionManager::RewardAndEndGame() {
    const auto mission = m_Variables->m_CurrentMission;
    mission->IncreaseComleteCount();
    for (const auto& reward : mission->m_RewardList) {
        reward->Award();
        co_await Seconds(RewardPeriod);
    }
    co_await Seconds(PauseAfterRewards);
    OnMissionComplete->Raise();
    co_await Seconds(CompletePanelTime);
    TeleportPlayerToCity();
    // The delay leaves time for the teleport, which may need several frames, before the arena is
    // unloaded.
    SetTimedTransition(MissionState::End, UnloadDelay);
}

}  // namespace Game::Mission
