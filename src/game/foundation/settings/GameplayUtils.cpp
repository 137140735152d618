/*
 * Freezes and restores the game's time scale together with the game sound, and saves screenshots
 * under names built from size and time. PauseGame remembers the running time scale in a static
 * field and ResumeGame puts it back, so the two belong together.
 */
#include "game/foundation/settings/GameplayUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/system/Application.h"
#include "engine/system/DateTime.h"
#include "game/foundation/audio/SoundManager.h"

using namespace Engine;
using Game::Managers::SoundManager;

namespace {

/// "yyMMdd-hhmmss", on the 12-hour clock.
std::string TimeStamp() {
    const DateTime now = WallClock::Now();
    const TimeSpan time = now.TimeOfDay();
    // Adding 11, taking the remainder by 12 and adding 1 turns hour 0 into 12, leaves 12 as 12 and
    // turns 13 into 1.
    return fmt::format("{:02}{:02}{:02}-{:02}{:02}{:02}", now.Year() % 100, now.Month(), now.Day(),
                       (time.Hours() + 11) % 12 + 1, time.Minutes(), time.Seconds());
}

}  // namespace

bool GameplayUtils::OnPause() {
    return Time::Scale() == 0;
}

void GameplayUtils::PauseGame() {
    // A second pause finds the scale at 0 and must not save it, or resuming would leave the game
    // frozen.
    if (Time::Scale() > 0) currentTimeScale = Time::Scale();
    Time::SetScale(0);
    SoundManager::instance().SetGameSoundMuted(true);
}

void GameplayUtils::ResumeGame() {
    SoundManager::instance().SetGameSoundMuted(false);
    Time::SetScale(currentTimeScale);
}

void GameplayUtils::PerformScreenshot(int superSize) {
    // Zero and negative factors become 1. The file name gives the enlarged size: a factor of 2 on
    // a 1920x1080 screen gives "screen-3840x2160-".
    const int factor = std::max(superSize, 1);
    const std::filesystem::path file =
        Application::UserFolder() /
        fmt::format("screen-{}x{}-{}.png", factor * Screen::Width(), factor * Screen::Height(), TimeStamp());
    // The callback holds its own copy of the path, so it does not depend on this function's
    // locals.
    Graphics::SaveScreenshot(file, factor, [file] { Log::Info("Screenshot saved to location: {}", file.string()); });
}
