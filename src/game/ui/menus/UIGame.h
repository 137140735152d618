/*
 * Offers the in-game screen through a static reference set on awake. The finished flag is static
 * too, so it can be asked for without an instance.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/Key.h"
#include "engine/system/DateTime.h"

class MenuPanelManager;

namespace Game::GlobalComponent {
class AchievmentCompleteViewController;
}

namespace Game::GlobalComponent::Qwest {
class QwestCompleteViewController;
}

namespace Game::UI {

/// The in-game screen: pausing, leaving, and the win and lose panels.
class UIGame : public Engine::Component {
public:
    Engine::Key ScreenshotKey = Engine::Key::Keypad0;
    Engine::Key PauseKey = Engine::Key::KeypadPeriod;
    // Complete() opens the result panels through this, so it must be set before a level can end.
    Engine::Ref<MenuPanelManager> PanelManager;
    Engine::Ref<Game::GlobalComponent::AchievmentCompleteViewController> achievmentUI;
    Engine::Ref<Game::GlobalComponent::Qwest::QwestCompleteViewController> questCompleteUI;
    Engine::Ref<Engine::Animator> LoosePanel;
    // May carry a WinnerStarsController for the stars. Like LoosePanel, it may also have an
    // AudioSource, which is played on opening.
    Engine::Ref<Engine::Animator> WinPanel;
    Engine::Ref<Engine::Gui::Label> Timer;
    Engine::Ref<Engine::Gui::Label> Score;
    Engine::Ref<Engine::Gui::Slider> ProgeressBar;
    Engine::Ref<Engine::Gui::Slider> HpBar;
    bool HDScreenshots = false;
    // Raised by Pause() before the game is stopped.
    Engine::Event<> OnPausePanelOpen;
    Engine::Event<> OnExitInMenu;
    Engine::Ref<Engine::SceneObject> pn_stamina;
    Engine::Ref<Engine::SceneObject> pn_bonus;

    // Empty until a UIGame has awoken.
    static Engine::Ref<UIGame> Instance() { return instance; }
    static bool IsCompleted() { return _isCompleted; }

    void Pause();
    void Resume();
    // The star count is used for a win and ignored for a loss. Later calls do nothing until
    // another UIGame awakes.
    void Complete(bool won, int starsCount);
    void Win();
    void Loose();
    void ExitInMenu();
    void SetProgress(float value);
    void SetHP(float value);
    void SetTime(const Engine::DateTime& time);
    void SetScore(int score);
    void GetIt_Bonus();
    void no_bonus();
    void Get_stamina();

    void WhenAwake() override;
    void EachFrame() override;

private:
    static inline Engine::Ref<UIGame> instance;
    // Without the reset on awake, a level started after a finished one couldn't be completed.
    static inline bool _isCompleted = false;
};

}  // namespace Game::UI
