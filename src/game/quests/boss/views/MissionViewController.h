/*
 * Declares the link between the mission manager's state and the windows the player sees. The
 * handlers follow the course of a mission, and the Confirm and Reject methods take the player's
 * answers. Showing, filling and pausing are separate steps that both groups combine.
 */
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::Mission {
class MissionList;
class MissionManagerVariables;
}  // namespace Game::Mission

namespace Game::Mission::UI {

class BossView;
class DefeatMissionView;
class RewardView;
class StartMissionView;

/// Shows the windows of a boss mission and the boss's health.
class MissionViewController : public Engine::Component {
public:
    Engine::Ref<Game::Mission::MissionManagerVariables> m_Manager;
    Engine::Ref<Game::Mission::MissionList> m_MissionList;
    Engine::Ref<StartMissionView> m_StartMissionView;
    Engine::Ref<DefeatMissionView> m_DefeatMissionView;
    Engine::Ref<Engine::SceneObject> m_WaitPanel;
    Engine::Ref<Engine::SceneObject> m_CompletePanel;
    Engine::Ref<BossView> m_BossHpBar;
    // The template that is copied for each reward in the start window.
    Engine::Ref<RewardView> m_RewardViewObject;
    // Switched on when the mission starts and off when it ends.
    std::vector<Engine::Ref<Engine::SceneObject>> m_EnabledOnStart;
    // The reverse: off during the mission and on again at its end.
    std::vector<Engine::Ref<Engine::SceneObject>> m_DisabledOnStart;

    void Confirm();
    void Reject();
    void ConfirmRestartMission();
    void RejectRestartMission();

    void MissionSelectedHandler();
    void MissionStartHandler();
    void MissionDefeatHandler();
    void MissionCompleteHandler();
    void MissionEndHandler();

    void SetupStartView();
    void SetupDefeatView();
    void SetupHpBar();
    // Remembers its last value, so a true has to be followed by a false before the game can stay
    // resumed.
    void Pause(bool value);
    void ActivateStartWindow(bool value);
    void ActivateWaitPanel(bool value);
    void ActivateDefeatMissionPanel(bool value);
    void ActiveCompletePanel(bool value);
    void ActivateBossHpBar(bool value);
    void SetActiveEnabledObjects(bool value);
    void SetActiveDisabledObjects(bool value);

    void EachFrame() override;

private:
    // Covers the start, wait and defeat windows, but neither the completion panel nor the health
    // bar.
    void HideWindows();

    // True while this controller holds the game paused.
    bool timeWasFreezed = false;
};

}  // namespace Game::Mission::UI
