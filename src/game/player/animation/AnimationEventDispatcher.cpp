/*
 * Passes the text of a clip event named CallEvent first to AnimationMessages, along with this
 * object, and then to the HitEntity found among the parents at the start.
 */
#include "game/player/animation/AnimationEventDispatcher.h"

#include "game/player/damage/HitEntity.h"
#include "packages/animation_messages/AnimationMessages.h"

namespace Kr::Scripts {

using namespace Engine;

void AnimationEventDispatcher::WhenStarted() {
    _entity = GetComponentInParent<Game::Character::CharacterController::HitEntity>();
}

void AnimationEventDispatcher::WhenClipEvent(const std::string& name, const std::string& argument) {
    if (name == "CallEvent") CallEvent(argument);
}

void AnimationEventDispatcher::CallEvent(const std::string& eventText) {
    AnimationMessages::Raise(eventText, Object());
    // Without an entity above the model, or before WhenStarted has run, the message is still
    // raised.
    if (_entity) _entity->CallEvent(eventText);
}

}  // namespace Kr::Scripts
