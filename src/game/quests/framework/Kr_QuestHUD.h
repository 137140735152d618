/*
 * Declares the quest HUD that keeps active and completed entries in separate containers and gives
 * the timer its own place.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "packages/quests/QuestHud.h"

class GroupColorUI;

namespace OmbrixEngine::UI {
class UIElement;
}  // namespace OmbrixEngine::UI

namespace Kr::Scripts {

/// The mission's objectives, timer and colour on the HUD.
class Kr_QuestHUD : public Quests::QuestHud {
public:
    Engine::Ref<OmbrixEngine::UI::UIElement> contentContainer;
    Engine::Ref<OmbrixEngine::UI::UIElement> completeContainer;
    Engine::Ref<OmbrixEngine::UI::UIElement> timeRequire;
    Engine::Ref<GroupColorUI> color;
    Engine::Ref<Engine::Gui::Image> icon;
    Engine::Ref<Engine::Gui::Label> timeRequireText;

    void ClearContent() override;
    void AddContents(const Quests::Contents& contents) override;
    void AddContent(const Quests::QuestContent& content) override;
    void AddGenericContent(const Quests::QuestContent& content) override;
    void AddContentFinish() override;
    Engine::Ref<Engine::SceneObject> currentContentContainer() const override;

private:
    // These flags gather what was added during one redraw and are applied at its end. They have to
    // be reset before the next one, or a container would stay visible after its last entry had
    // gone.
    bool showContent = false;
    bool showTimer = false;
    bool showComplete = false;
};

}  // namespace Kr::Scripts
