#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

/// Loads the city behind a progress bar, then clears itself away.
class SplashScene : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> rootObjectSplashScene;
    Engine::Ref<Engine::Gui::Slider> slider;

    float target() const { return barTarget; }
    void SetTarget(float value) { barTarget = value; }

    Engine::Routine LoadGame();

private:
    float barTarget = 0.0f;
};
