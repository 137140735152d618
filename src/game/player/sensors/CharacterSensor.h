#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::Character {

/// The trigger around the hero. It notices what he can use, and other triggers recognise him by it.
class CharacterSensor : public Engine::Component {
public:
    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override { ProceedOnEnter(other); }
    void WhenTriggerStays(Engine::Ref<Engine::Collider> other) override { ProceedOnStay(other); }

protected:
    virtual void ProceedOnEnter(Engine::Ref<Engine::Collider> other);
    virtual void ProceedOnStay(Engine::Ref<Engine::Collider> other);
};

}  // namespace Game::Character
