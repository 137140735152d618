/*
 * Declares the splash component, in which a loading routine and a frame update share one progress
 * goal.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

/// Loads the city behind a progress bar, then clears itself away.
class SplashScene : public Engine::Component {
public:
    static constexpr const char* CityScene = "Map/Base Map/Scene/Map 1";

    Engine::Ref<Engine::SceneObject> rootObjectSplashScene;
    Engine::Ref<Engine::Gui::Slider> slider;

    float target() const { return barTarget; }
    // LoadGame overwrites this value on every frame of the load.
    void SetTarget(float value) { barTarget = value; }

    Engine::Routine LoadGame();

    void WhenStarted() override;
    void EachFrame() override;

private:
    // Where the bar is heading, with 1 as full; the slider itself may lag behind.
    float barTarget = 0.0f;
};
