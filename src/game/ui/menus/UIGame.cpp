/*
 * Runs the in-game screen: pausing, the end of a level, and the bars, clock and score. Win and
 * Loose both lead to Complete, which stops the game, opens the matching panel and, after a win,
 * shows and records the stars. The finished flag is static, so it outlives a scene and is cleared
 * on awake.
 */
#include "game/ui/menus/UIGame.h"

#include <thread>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/system/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/foundation/settings/GameplayUtils.h"
#include "game/foundation/startup/Constants.h"
#include "game/foundation/startup/MApplication.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/player/stats/StatBar.h"
#include "game/ui/displays/WinnerStarsController.h"
#include "game/ui/menus/LevelInfo.h"
#include "game/ui/menus/LevelsProfile.h"
#include "game/ui/menus/MenuPanelManager.h"

namespace Game::UI {

using namespace Engine;
using Game::Character::PlayerInfoManager;
using Game::Character::Stats::StatBar;

namespace {

constexpr int StarsForPlainWin = 2;
constexpr int BonusGems = 50;
constexpr std::chrono::milliseconds PauseBeforeExit{500};

// Saves the better result and opens the next level. With 3 stars stored, a win with 2 changes
// nothing; with 1 stored, it saves 2.
void RecordWin(int level, int starsCount) {
    LevelInfo won = LevelsProfile::GetLevelInfo(level);
    if (won.StarsCount() < starsCount) {
        won.SetStarsCount(starsCount);
        LevelsProfile::SetLevelInfo(level, won);
    }
    // Written just while the next level is locked. The new record has no stars, so writing it on a
    // replay would erase those already earned there.
    if (!LevelsProfile::GetLevelInfo(level + 1).IsAvailable()) {
        LevelInfo next;
        next.SetIsAvailable(true);
        LevelsProfile::SetLevelInfo(level + 1, next);
    }
}

}  // namespace

void UIGame::Pause() {
    OnPausePanelOpen.Raise();
    GameplayUtils::PauseGame();
}

void UIGame::Resume() {
    GameplayUtils::ResumeGame();
}

void UIGame::Complete(bool won, int starsCount) {
    // The exchange sets the flag and returns its old value, so a loss reported after a win stops
    // here and changes neither the panel nor the save.
    if (std::exchange(_isCompleted, true)) return;
    GameplayUtils::PauseGame();

    const auto panel = won ? WinPanel : LoosePanel;
    PanelManager->OpenPanel(panel);
    // Played after OpenPanel has activated the object that carries the source.
    if (const auto jingle = panel->GetComponent<AudioSource>()) jingle->Play();
    if (!won) return;

    if (const auto stars = panel->GetComponent<WinnerStarsController>()) stars->SetStarts(starsCount);
    RecordWin(MApplication::CurrentLevel(), starsCount);
}

void UIGame::Win() {
    Complete(true, StarsForPlainWin);
}

void UIGame::Loose() {
    Complete(false, 0);
}

void UIGame::ExitInMenu() {
    // Listeners run first, then the thread waits half a second before the menu scene is loaded.
    OnExitInMenu.Raise();
    std::this_thread::sleep_for(PauseBeforeExit);
    Scenes::Load(EnumName(Constants::Scenes::Menu));
}

void UIGame::SetProgress(float value) {
    // The two bars are optional, while the timer and score labels must be set before their methods
    // are called.
    if (ProgeressBar) ProgeressBar->SetValue(value);
}

void UIGame::SetHP(float value) {
    if (HpBar) HpBar->SetValue(value);
}

void UIGame::SetTime(const DateTime& time) {
    const TimeSpan clock = time.TimeOfDay();
    // Multiplying before dividing keeps the fraction in integer arithmetic: three quarters of a
    // second gives 7, not 0. A time of 1 minute and 5.75 seconds therefore reads 01:05.7.
    const auto tenths = clock.Ticks() % TimeSpan::TicksPerSecond * 10 / TimeSpan::TicksPerSecond;
    Timer->Text = Text::Format("{0:D2}:{1:D2}.{2}", clock.Minutes(), clock.Seconds(), tenths);
}

void UIGame::SetScore(int score) {
    Score->Text = std::to_string(score);
}

void UIGame::GetIt_Bonus() {
    PlayerInfoManager::SetGems(PlayerInfoManager::Gems() + BonusGems);
    // Accepting closes the panel in the same way as refusing.
    no_bonus();
}

void UIGame::no_bonus() {
    pn_bonus->SetActive(false);
}

void UIGame::Get_stamina() {
    StatBar::Instance()->Full();
    pn_stamina->SetActive(false);
}

void UIGame::WhenAwake() {
    // Complete() leaves the game paused, so a scene that follows has to lift the pause before play
    // starts.
    Resume();
    instance = this;
    _isCompleted = false;
}

void UIGame::EachFrame() {
    if (Input::Pressed(ScreenshotKey)) GameplayUtils::PerformScreenshot(HDScreenshots ? 2 : 1);
}

}  // namespace Game::UI
