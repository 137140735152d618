/*
 * Declares the component that runs boss missions as a state machine stepped once a frame. Setup
 * fills the shared m_Variables when the component starts. Handlers for the trigger, the player's
 * answer and the deaths then change the selection or the state, EachFrame carries out what the
 * state asks for, and the GameEvent fields announce the progress.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "game/quests/boss/MissionState.h"

namespace Game::Events {
class GameEvent;
}  // namespace Game::Events

namespace Game::MiniMap {
class MarkForMiniMap;
}  // namespace Game::MiniMap

namespace Game::Mission {

class MissionList;
class MissionManagerVariables;
class TriggerPoint;

/// Takes the player to a boss's arena and back.
class MissionManager : public Engine::Component {
public:
    Engine::Ref<Game::Events::GameEvent> OnMissionSelected;
    Engine::Ref<Game::Events::GameEvent> OnMissionComplete;
    Engine::Ref<Game::Events::GameEvent> OnMissionDefeate;
    Engine::Ref<Game::Events::GameEvent> OnMissionStarted;
    // Raised after a win and after a defeat alike, once the state is Inactive; OnMissionComplete
    // and OnMissionDefeate tell the two apart.
    Engine::Ref<Game::Events::GameEvent> OnMissionEnded;
    // A template that Setup copies for each mission, as it does m_TriggerPointObject.
    Engine::Ref<Game::MiniMap::MarkForMiniMap> m_MarkObject;
    Engine::Ref<TriggerPoint> m_TriggerPointObject;
    Engine::Ref<Engine::SceneObject> m_TriggerHolder;
    Engine::Ref<Engine::SceneObject> m_MarkHolder;
    Engine::Ref<MissionList> m_MissionsConfigs;
    Engine::Ref<MissionManagerVariables> m_Variables;
    Engine::Ref<Engine::SceneObject> m_TeleportPlatform;
    // Its distance to the trigger decides when the trigger may be rearmed.
    Engine::Ref<Engine::SceneObject> m_PlayerPosition;

    MissionState State() const { return m_State; }
    // Takes effect without a wait; a timed transition under way is dropped.
    void SetState(MissionState value) { m_State = value; }
    bool MissionInactive() const { return m_State == MissionState::Inactive; }
    void SetTimedTransition(MissionState next, float seconds);

    void Setup();
    void PlayerStartMissionTriggerHandler(int missionIndex);
    void UserConfirmMission();
    void UserRejectMission();
    void UserDieHadler();
    void MissionCompleteHandler();
    void MissionComplete();
    void MissionDefeatHandler();
    void MissionDefeat();

    void LazyLoadItems();
    void LazyUnLoadItems();
    void LoadLevelMission();
    void UnloadLevelMission();
    void LoadBoss();
    void UnloadBoss();
    void TeleportPlayerToMission();
    void TeleportPlayerToCity();
    void ActivateTeleportPlatform(bool value);
    void EndGame();
    void RoundStarting();
    void StartUp();
    void Preplay();
    void Playing() {}
    void TimedTransition();

    Engine::Routine TeleportPlayer(Engine::Vec3 position, Engine::Quat rotation);
    Engine::Routine RestartMissionTrigger();
    Engine::Routine RewardAndEndGame();

    void WhenEnabled() override;
    void WhenStarted() override { Setup(); }
    void EachFrame() override { HandleStateMachine(); }
    void WhenDisabled() override;

private:
    void HandleStateMachine();
    void OnSceneLoaded(Engine::Ref<Engine::Scene> scene, Engine::LoadMode mode);

    // The arena last seen by OnSceneLoaded. It is not cleared on unloading, hence the IsLoaded
    // test before its name is compared.
    Engine::Ref<Engine::Scene> m_CurrenScene;
    MissionState m_State = MissionState::Inactive;
    float m_TransitionTime = 0.0f;
    // Has a meaning just while m_State is TimedTransition, where UserDieHadler reads it too.
    MissionState m_NextState = MissionState::Inactive;
    bool won = false;  ///< A dead boss dies again when hit, and must pay only once.
};

}  // namespace Game::Mission
