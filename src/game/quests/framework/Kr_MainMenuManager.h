/*
 * Declares the component that turns mission results and the hero's death into panels, reports and
 * a restart. Results come in through handlers that are registered while the component is enabled;
 * a failure then runs on a timer through RestartClick to AnimationRestart, while a success from
 * the journal may first wait for a talk to end. The id of the current mission is static and so
 * shared by the whole program.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/quests/framework/QuestData.h"

namespace OmbrixEngine::UI {
class UIElement;
}  // namespace OmbrixEngine::UI

namespace Quests {
class Quest;
class QuestJournal;
}  // namespace Quests

namespace Kr::Scripts {

class MissionSuccessPanel;
struct RewardInfoEvent;

/// Shows how a mission or the hero's life ended, and restarts the hero.
class Kr_MainMenuManager : public Engine::Component {
public:
    Engine::Ref<OmbrixEngine::UI::UIElement> wastedPanel;
    Engine::Ref<OmbrixEngine::UI::UIElement> missionFail;
    Engine::Ref<OmbrixEngine::UI::UIElement> rewardPanel;
    Engine::Ref<MissionSuccessPanel> missionSuccessPanel;

    /// The id of the mission that started last.
    static const std::string& CurrentMission() { return currentMission; }
    static void SetCurrentMission(const std::string& value) { currentMission = value; }
    float BlinkEye() const { return blinkEye; }
    void SetBlinkEye(float value) { blinkEye = value; }

    void MissionComplete(const QuestData& data);
    void MissionFail();
    void WastedShow();
    void JournalOnquestStateChanged(Engine::Ref<Quests::Quest> quest);
    void RestartClick();
    void LoadGame();
    static Engine::Routine AnimationRestart(std::function<void()> resetCallBack);

    void WhenEnabled() override;
    void WhenStarted() override;
    void EachFrame() override;
    void WhenQuitting() override;
    void WhenDisabled() override;

private:
    Engine::Routine WatchJournal();
    static void NoteMissionStart(Engine::Ref<Quests::Quest> quest);
    void ShowFailure(Engine::Ref<OmbrixEngine::UI::UIElement> panel);
    void ShowRewards(const RewardInfoEvent& event);
    static Engine::Routine PlaceAtRespawnPoint();

    // Static, so that it can be read without an instance and outlasts the component. It stays
    // empty until a mission starts or SetCurrentMission is called.
    static inline std::string currentMission;
    // Null until WatchJournal has found the hero.
    Engine::Ref<Quests::QuestJournal> _journal;
    // The state that EachFrame saw last; a difference from it marks the start or the end of a
    // talk.
    bool conversation = false;
    std::optional<QuestData> successShow;  ///< Waits for the conversation to end.
    float blinkEye = 0.0f;
};

}  // namespace Kr::Scripts
