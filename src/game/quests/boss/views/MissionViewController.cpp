/*
 * Takes the mission interface through its stages: offer, wait, fight, then defeat or completion.
 * The handlers read the current mission and boss from m_Manager, while Confirm and Reject pass the
 * player's answer to its Instance. The start and defeat windows are filled before they are shown,
 * and HideWindows clears whatever was up. Both keep the game paused through Pause and
 * timeWasFreezed until the player answers.
 */
#include "game/quests/boss/views/MissionViewController.h"

#include "engine/system/Text.h"
#include "game/foundation/library/GameObjectExtensions.h"
#include "game/foundation/settings/GameplayUtils.h"
#include "game/quests/boss/MissionConfigBase.h"
#include "game/quests/boss/MissionManager.h"
#include "game/quests/boss/MissionManagerVariables.h"
#include "game/quests/boss/MissionReward.h"
#include "game/quests/boss/body/BossHitEntity.h"
#include "game/quests/boss/body/BossManager.h"
#include "game/quests/boss/views/BossView.h"
#include "game/quests/boss/views/DefeatMissionView.h"
#include "game/quests/boss/views/RewardView.h"
#include "game/quests/boss/views/StartMissionView.h"

namespace Game::Mission::UI {

using namespace Engine;

namespace {

// Takes the shared base class, so that the start and defeat windows are filled by the same code.
void Describe(MissionWindow& window, const MissionConfigBase& mission) {
    window.SetIcon(mission.Icon());
    window.SetTitle(mission.Title());
    window.SetDefinition(mission.Definition());
    window.SetObjective(mission.Objective());
}

}  // namespace

void MissionViewController::EachFrame() {
    // If something else resumes the game while a window holds the pause, the game is paused again
    // here.
    if (timeWasFreezed && !GameplayUtils::OnPause()) GameplayUtils::PauseGame();
}

void MissionViewController::Pause(bool value) {
    if (value && !GameplayUtils::OnPause()) GameplayUtils::PauseGame();
    // Ends only a pause held through this controller; a false without an earlier true leaves the
    // game as it is.
    if (!value && timeWasFreezed) GameplayUtils::ResumeGame();
    timeWasFreezed = value;
}

void MissionViewController::MissionSelectedHandler() {
    SetupStartView();
    HideWindows();
    ActivateStartWindow(true);
    Pause(true);
}

void MissionViewController::Confirm() {
    Pause(false);
    HideWindows();
    // Shown before the manager is told, so that a mission start raised within that call can still
    // hide the panel. In the other order it would stay up.
    ActivateWaitPanel(true);
    m_Manager->Instance->UserConfirmMission();
}

void MissionViewController::Reject() {
    Pause(false);
    HideWindows();
    m_Manager->Instance->UserRejectMission();
}

void MissionViewController::MissionStartHandler() {
    HideWindows();
    // The current boss must exist by now, since the bar subscribes to its hit entity.
    SetupHpBar();
    ActivateBossHpBar(true);
    SetActiveDisabledObjects(false);
    SetActiveEnabledObjects(true);
}

void MissionViewController::MissionDefeatHandler() {
    SetupDefeatView();
    HideWindows();
    ActivateDefeatMissionPanel(true);
    Pause(true);
}

void MissionViewController::ConfirmRestartMission() {
    // Trying again leads back through the start window, so the player has to confirm once more.
    MissionSelectedHandler();
}

// Unlike Reject, this only closes the window and resumes the game; the manager is not called.
void MissionViewController::RejectRestartMission() {
    HideWindows();
    Pause(false);
}

void MissionViewController::MissionCompleteHandler() {
    HideWindows();
    // The game runs on behind this panel. HideWindows does not cover it, so it stays until
    // MissionEndHandler.
    ActiveCompletePanel(true);
}

void MissionViewController::MissionEndHandler() {
    ActiveCompletePanel(false);
    ActivateBossHpBar(false);
    SetActiveDisabledObjects(true);
    SetActiveEnabledObjects(false);
}

void MissionViewController::SetupStartView() {
    Describe(*m_StartMissionView, *m_Manager->m_CurrentMission);
    const auto holder = m_StartMissionView->GetRewardHolder();
    // The window is reused, so without this the rewards of the last mission offered would stay in
    // the list.
    GameObjectExtensions::DestroyAllChildren(holder);
    for (const auto& reward : m_Manager->m_CurrentMission->m_RewardList) {
        const auto row = Instantiate(m_RewardViewObject, holder);
        row->SetIcon(reward->icon, reward->iconColor);
        row->SetLabel(reward->title);
    }
}

void MissionViewController::SetupDefeatView() {
    Describe(*m_DefeatMissionView, *m_Manager->m_CurrentMission);
}

void MissionViewController::SetupHpBar() {
    const auto boss = m_Manager->m_CurrentBoss;
    m_BossHpBar->SetIcon(m_Manager->m_CurrentMission->Icon());
    m_BossHpBar->SetLabel(Text::ToUpper(m_Manager->m_CurrentMission->Title()));
    // A full bar does not set off the shake, which needs a value below 1.
    m_BossHpBar->SetSliderValue(1);
    // The lambda keeps the boss of this start, even if m_CurrentBoss changes later. With 450 of
    // 600 health left the bar goes to 0.75 and shakes.
    boss->m_HitEntity->DamageEvent.Add(this, [this, boss] { m_BossHpBar->SetSliderValue(boss->GetHpStatus()); });
}

void MissionViewController::HideWindows() {
    ActivateStartWindow(false);
    ActivateWaitPanel(false);
    ActivateDefeatMissionPanel(false);
}

void MissionViewController::ActivateStartWindow(bool value) {
    m_StartMissionView->Object().SetActive(value);
}

void MissionViewController::ActivateWaitPanel(bool value) {
    m_WaitPanel->SetActive(value);
}

void MissionViewController::ActivateDefeatMissionPanel(bool value) {
    m_DefeatMissionView->Object().SetActive(value);
}

void MissionViewController::ActiveCompletePanel(bool value) {
    m_CompletePanel->SetActive(value);
}

void MissionViewController::ActivateBossHpBar(bool value) {
    m_BossHpBar->Object().SetActive(value);
}

void MissionViewController::SetActiveEnabledObjects(bool value) {
    for (const auto& shown : m_EnabledOnStart) shown->SetActive(value);
}

void MissionViewController::SetActiveDisabledObjects(bool value) {
    for (const auto& shown : m_DisabledOnStart) shown->SetActive(value);
}

}  // namespace Game::Mission::UI
