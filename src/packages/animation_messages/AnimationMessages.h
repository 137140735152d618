#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace AnimationMessages {

/// The record on the typed event bus: something named has happened in the animation of an object.
struct Message {
    std::string Name;
    Engine::Ref<Engine::SceneObject> Object;  ///< The animator's object.
};

void Raise(const std::string& name, Engine::Ref<Engine::SceneObject> object);

/// Ends when `object` has raised `name`, or after `limit` seconds of game time.
///
///     co_await AnimationMessages::WaitFor("DoorClose", doors->Object(), 5);
Engine::Routine WaitFor(std::string name, Engine::Ref<Engine::SceneObject> object, float limit);

/// Raises messages for its object: those that it is handed, and the text of clip events that call "Message".
class Relay : public Engine::Component {
public:
    void Send(const std::string& name);

    void WhenClipEvent(const std::string& name, const std::string& argument) override;
};

/// Raises a message once on each visit of a state: `state.With<RaiseInState>("EndGetOut", 0.95f)`.
class RaiseInState : public Engine::StateBehaviour {
public:
    RaiseInState(std::string name, float normalizedTime) : name(std::move(name)), moment(normalizedTime) {}

    void WhenStateEnters(Engine::Ref<Engine::Animator> animator, const Engine::StateInfo& state) override;
    void WhileInState(Engine::Ref<Engine::Animator> animator, const Engine::StateInfo& state) override;

private:
    std::string name;
    float moment;
    bool raised = false;
};

}  // namespace AnimationMessages
