/*
 * Declares the panel that appears at a stand and again after a reward is claimed. It remembers the
 * last offer shown, so that the offer can be reopened without a new region event.
 */
#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/quests/taxi/StartQuestEvent.h"

namespace Kr::Sc {
class RewardQuestPanel;
}  // namespace Kr::Sc

namespace OmbrixEngine::UI {
class UIElement;
}  // namespace OmbrixEngine::UI

namespace Kr::Scripts {

struct QuestInfo;

/// Offers a job at a stand, or asks whether to quit it.
class QuestPopUp : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Image> background;
    Engine::Ref<Engine::Gui::Image> icon;
    // ShowButtons keeps exactly one of the two bodies active.
    Engine::Ref<Engine::SceneObject> bodyOffer;
    Engine::Ref<Engine::SceneObject> bodyQuit;
    Engine::Ref<Engine::SceneObject> btnAccept;
    Engine::Ref<Engine::SceneObject> btnStart;
    Engine::Ref<Engine::SceneObject> btnCancel;
    Engine::Ref<Engine::SceneObject> btnClose;
    Engine::Ref<Engine::Gui::Label> title;
    Engine::Ref<Engine::Gui::Label> description;
    Engine::Ref<Kr::Sc::RewardQuestPanel> rewardPanel;
    Engine::Ref<OmbrixEngine::UI::UIElement> container;

    bool IsPlaying() const { return isPlaying; }
    std::shared_ptr<QuestInfo> CurrentQuest() const { return currentQuest; }
    void ShowQuest(std::shared_ptr<QuestInfo> quest);
    // Does nothing until a first offer has been shown, because ShowQuest ignores null.
    void ShowCurrentQuest() { ShowQuest(currentQuest); }
    void Accept();
    void Cancel();
    void Close();
    Engine::Routine ShowPopUp(TriggerQuestRegion region);

    void WhenStarted() override;

private:
    void ShowButtons();

    // Set by Accept and cleared by Cancel; QuestTaxi keeps a separate flag of the same name.
    bool isPlaying = false;
    // Replaced only by a quest that was found, so a failed lookup keeps the previous one.
    std::shared_ptr<QuestInfo> currentQuest;
};

}  // namespace Kr::Scripts
