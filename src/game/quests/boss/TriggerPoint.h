#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Game::Mission {

/// Tells when the player steps on it.
class TriggerPoint : public Engine::Component {
public:
    bool m_Once = true;
    bool triggered = false;
    Engine::Event<> m_OnCharacterEnter;
    Engine::Event<> m_OnTriggerReset;
    Engine::Ref<Engine::Collider> m_Collider;  ///< Found on this object when unset.

    void Reset();

    void WhenEnabled() override;
    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;
};

}  // namespace Game::Mission
