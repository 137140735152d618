/*
 * Declares a cutscene piece that borrows the camera between its start and its end. It keeps both
 * the mode it copies from and the pooled copy in use.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/quests/cutscenes/Cutscene.h"

namespace Game::Character::Modes {
class CameraMode;
}  // namespace Game::Character::Modes

namespace Game::GlobalComponent {

/// Takes the camera over for a frame.
class CustscenCameraControl : public Cutscene {
public:
    static constexpr int HookOrder = Engine::Order::CutsceneCamera;

    // The template handed to the pool; cameraMode below is the copy taken from it.
    Engine::Ref<Game::Character::Modes::CameraMode> CameraMode;
    // Overwritten with the player's object at each start.
    Engine::Ref<Engine::SceneObject> Target;
    Engine::Ref<Engine::SceneObject> CameraPosition;

    void StartScene() override;
    void EndScene(bool isCheck) override;

    void AfterFrame() override;

private:
    Engine::Ref<Engine::SceneObject> cameraTransform;
    Engine::Ref<Game::Character::Modes::CameraMode> cameraMode;
    // Worked out at the start: true if the next frame has no camera piece, or there is none.
    bool isChangeMode = false;
};

}  // namespace Game::GlobalComponent
