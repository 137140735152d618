#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Swaps the player for another template and back.
class PlayerSwitchTest : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> NewPlayerPref;

    void StartTest();
    void StopTest();
};
