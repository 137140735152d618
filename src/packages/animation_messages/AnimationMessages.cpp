/*
 * Passes named animation moments over the typed event bus. Relay and RaiseInState both send
 * through the free Raise, and WaitFor lets a routine sleep until a match of name and object
 * arrives.
 */
#include "packages/animation_messages/AnimationMessages.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "packages/events/Bus.h"

namespace AnimationMessages {

using namespace Engine;

void Raise(const std::string& name, Ref<SceneObject> object) {
    Events::Bus::Raise(Message{name, object});
}

Routine WaitFor(std::string name, Ref<SceneObject> object, float limit) {
    bool heard = false;
    // The listener lives in this routine's frame, so it stops listening however the routine ends.
    Referent listener;
    Events::Bus::Add<Message>(
        &listener, [&](const Message& message) { heard |= message.Object == object && message.Name == name; });
    // Time is counted after each waited frame, so a limit of 0 ends at once.
    for (float waited = 0; !heard && waited < limit; waited += Time::Delta()) co_await NextFrame();
}

void Relay::Send(const std::string& name) {
    Raise(name, Object());
}

void Relay::WhenClipEvent(const std::string& name, const std::string& argument) {
    if (name == "Message") Send(argument);
}

void RaiseInState::WhenStateEnters(Ref<Animator> animator, const StateInfo& state) {
    raised = false;
    WhileInState(animator, state);
}

void RaiseInState::WhileInState(Ref<Animator> animator, const StateInfo& state) {
    // At or past the moment, since frames can skip it: with 0.95, looks at 0.9 and 1.02 raise at
    // 1.02.
    if (raised || state.NormalizedTime < moment) return;
    raised = true;
    Raise(name, animator->Object());
}

}  // namespace AnimationMessages
