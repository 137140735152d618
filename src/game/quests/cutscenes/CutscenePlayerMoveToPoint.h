/*
 * Declares a cutscene that overrides the start, end and per-frame hooks and has a routine for the
 * walk, with its settings public and its working references private.
 */
#pragma once

#include <optional>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/camera/input/InputFilter.h"
#include "game/quests/cutscenes/Cutscene.h"

namespace Game::Character::CharacterController {
class AnimationController;
class Player;
}  // namespace Game::Character::CharacterController

namespace Game::GlobalComponent {

/// Walks the hero to a place.
class CutscenePlayerMoveToPoint : public Cutscene {
public:
    float MoveSpeed = 1.0f;
    Engine::Ref<Engine::SceneObject> StartPosition;
    Engine::Ref<Engine::SceneObject> EndPosition;
    float DistanceToPoint = 0.5f;  ///< Metres.

    void StartScene() override;
    void EndScene(bool isCheck) override;

    void EachFrame() override;

private:
    Engine::Routine Walk();

    Engine::Ref<Engine::SceneObject> playerTransform;
    Engine::Ref<Game::Character::CharacterController::Player> player;
    Engine::Ref<Engine::NavAgent> agent;
    // Being optional, this starts out empty, so check that it holds a filter before reading it.
    std::optional<Game::Character::Input::InputFilter> velocityFilter;
    Engine::Ref<Game::Character::CharacterController::AnimationController> animationController;
};

}  // namespace Game::GlobalComponent
