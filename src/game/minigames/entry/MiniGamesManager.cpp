/*
 * Hands the panels to the scrolling menu when enabled, copies the menu's choice each frame, and
 * passes start and move requests to the game manager at that index. A selected panel with no
 * manager at its index makes the lookup throw.
 */
#include "game/minigames/entry/MiniGamesManager.h"

#include "engine/core/Containers.h"
#include "game/camera/CameraManager.h"
#include "game/camera/MultiCamera.h"
#include "game/minigames/entry/SnapScrolling.h"
#include "game/minigames/framework/GambleManager.h"

namespace Code::Game::Gambles {

using namespace Engine;

namespace {

/// Looks along +z at the place where a game's manager sets it up.
constexpr Vec3 ViewPosition{0.0f, 300.0f, 0.0f};

}  // namespace

void MiniGamesManager::WhenEnabled() {
    miniGamesMenu->SetInstPans(miniGameButtons);
    miniGamesMenu->SetPanCount(SizeOf(miniGameButtons));
    // Init places as many panels as the count says, reading them from the list, so both must be
    // set before it.
    miniGamesMenu->Init();
}

void MiniGamesManager::WhenDisabled() {
    if (scrollView) SetScrollViewScale(true);
    if (miniGamesMenu) miniGamesMenu->DeInit();
}

void MiniGamesManager::EachFrame() {
    selectedPanId = miniGamesMenu->GetSelectedPanId();
}

void MiniGamesManager::StartMiniGame() {
    gambleManager.at(selectedPanId)->StartMiniGame();
    ::Game::Character::CameraManager::Instance()->EngineCamera->Object().SetPose(ViewPosition, Quat::Identity);
}

void MiniGamesManager::MakeAMove() {
    gambleManager.at(selectedPanId)->MakeAMove();
}

void MiniGamesManager::SetScrollViewScale(bool shown) {
    // Zero scale hides the view while its object stays active.
    scrollView->SetLocalScale(shown ? Vec3::One : Vec3{});
}

}  // namespace Code::Game::Gambles
