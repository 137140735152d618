/*
 * Runs a cutscene as a row of frames, each starting its pieces together. A piece that ends calls
 * CheckFrame, which may end the frame and start the next; after the last, the normal callback
 * runs. The player's death or a frame that outlasts its time breaks everything off through
 * StopAllFrame and runs the forced callback instead.
 */
#include "game/quests/cutscenes/CutsceneManager.h"

#include <algorithm>

#include "engine/core/Containers.h"
#include "engine/core/Time.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/quests/cutscenes/Cutscene.h"
#include "game/quests/cutscenes/CutscenePanel.h"

using namespace Engine;
using Game::Character::PlayerInteractionsManager;

namespace Game::GlobalComponent {

void CutsceneManager::Init(Callback cb, Callback forcedCallback) {
    player = PlayerInteractionsManager::Instance()->Player();
    // Keeps a repeated Init from subscribing twice.
    player->DiedEvent.RemoveAll(this);
    player->DiedEvent.Add(this, &CutsceneManager::StopAllFrame);
    CutscenePanel::Instance->Open();
    sceneIndex = 0;
    callback = std::move(cb);
    fCallback = std::move(forcedCallback);
    init = true;
    StartMove();
}

void CutsceneManager::EachFrame() {
    if (!init) return;
    timer -= Time::Delta();
    // Running out of time ends the whole cutscene, not just this frame.
    if (timer <= 0) StopAllFrame();
}

void CutsceneManager::StartMove() {
    const int started = sceneIndex;
    timer = Scenes.at(started).Time;
    for (const Ref<Cutscene>& piece : Scenes[started].Scenes) {
        piece->Init(this);
        piece->StartScene();
    }
}

void CutsceneManager::CheckFrame(Ref<Cutscene> scene) {
    if (!init) return;
    const Frame& frame = Scenes.at(sceneIndex);
    const bool anyPlaying = std::ranges::any_of(frame.Scenes, [](const auto& piece) { return piece->IsPlaying; });
    // With two pieces playing, the first to end leaves the frame running, unless it is the main
    // action and the frame has EndMainAction set.
    if (!anyPlaying || (scene->IsMainAction && frame.EndMainAction)) StopFrame();
}

void CutsceneManager::StopFrame() {
    EndPieces(Scenes.at(sceneIndex));
    if (sceneIndex + 1 == SizeOf(Scenes)) return StopScene();
    ++sceneIndex;
    StartMove();
}

void CutsceneManager::StopScene() {
    if (!init) return;
    Close();
    // Run from a copy, because the callback may call Init, which overwrites the member.
    if (const Callback done = callback) done();
}

void CutsceneManager::StopAllFrame() {
    if (!init) return;
    // Clears init before the pieces end, so that a camera piece sees the cutscene is over and
    // restores the usual camera mode.
    Close();
    for (const Frame& frame : Scenes) EndPieces(frame);
    if (const Callback brokenOff = fCallback) brokenOff();
}

void CutsceneManager::Close() {
    init = false;
    if (player) player->DiedEvent.RemoveAll(this);
    CutscenePanel::Instance->Close();
}

void CutsceneManager::EndPieces(const Frame& frame) {
    for (const Ref<Cutscene>& piece : frame.Scenes) {
        // Passing false keeps the piece from calling CheckFrame while its frame is already being
        // ended.
        if (piece->IsPlaying) piece->EndScene(false);
    }
}

}  // namespace Game::GlobalComponent
