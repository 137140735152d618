/*
 * Puts the camera at a chosen point for one frame of a cutscene, using a camera mode borrowed from
 * the pool. StartScene takes the camera and looks ahead to see whether the next frame has a camera
 * piece too. EndScene gives the mode back and restores the usual one only if no such piece follows
 * or the cutscene has been closed.
 */
#include "game/quests/cutscenes/CustscenCameraControl.h"

#include <algorithm>
#include <utility>

#include "engine/core/Containers.h"
#include "game/camera/CameraManager.h"
#include "game/camera/MultiCamera.h"
#include "game/camera/modes/CameraMode.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/quests/cutscenes/Cutscene.h"
#include "game/quests/cutscenes/CutsceneManager.h"

using namespace Engine;
using Game::Character::CameraManager;
using Game::Character::PlayerInteractionsManager;

namespace Game::GlobalComponent {

void CustscenCameraControl::StartScene() {
    Cutscene::StartScene();
    const auto rig = CameraManager::Instance();
    Target = PlayerInteractionsManager::Instance()->Player()->Object();
    cameraMode = PoolManager::Instance()->GetFromPool(this->CameraMode);
    rig->SetMode(cameraMode);
    rig->SetCameraTarget(Target);
    cameraTransform = rig->EngineCamera->Object();
    // Places the camera at once instead of waiting for the hook; it works only because the base
    // call above has set IsPlaying.
    AfterFrame();

    const auto& frames = mainManager->Scenes;
    const int next = mainManager->CurrentIndex() + 1;
    // In a cutscene of three frames, index 2 gives next = 3, so the size test settles it and
    // frames[3] is never read.
    isChangeMode = next >= SizeOf(frames) || std::ranges::none_of(frames[next].Scenes, [](Ref<Cutscene> piece) {
                       return piece.Is<CustscenCameraControl>();
                   });
}

void CustscenCameraControl::EndScene(bool isCheck) {
    // The camera is let go first, because the check may start the next frame's.
    PoolManager::Instance()->ReturnToPool(std::exchange(cameraMode, nullptr));
    // Between two camera frames the usual mode is left out, so the view does not jump back for a
    // moment. A cutscene that is broken off has no next frame, whatever isChangeMode says.
    if (isChangeMode || !mainManager->Inited()) {
        const auto rig = CameraManager::Instance();
        rig->SetMode(rig->ActivateModeOnStart);
    }
    Cutscene::EndScene(isCheck);
}

void CustscenCameraControl::AfterFrame() {
    // Set again each frame, so a moving CameraPosition carries the camera along.
    if (IsPlaying) cameraTransform->SetPosition(CameraPosition->Position());
}

}  // namespace Game::GlobalComponent
