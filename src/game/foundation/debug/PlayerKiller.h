#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/input/Key.h"

/// Kills the player at a key or a debug button.
class PlayerKiller : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> KillButton;
    Engine::Key KillKey = Engine::Key::KeypadMinus;

    void KillPlayer();

    void WhenAwake() override;
    void EachFrame() override;
};
