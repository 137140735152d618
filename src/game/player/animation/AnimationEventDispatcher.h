#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Game::Character::CharacterController {
class HitEntity;
}

namespace Kr::Scripts {

/// Carries the events of a model's clips up to the entity that wears the model.
class AnimationEventDispatcher : public Engine::Component {
public:
    void CallEvent(const std::string& eventText);

    void WhenStarted() override;
    /// Answers the clip event "CallEvent".
    void WhenClipEvent(const std::string& name, const std::string& argument) override;

private:
    Engine::Ref<Game::Character::CharacterController::HitEntity> _entity;
};

}  // namespace Kr::Scripts
