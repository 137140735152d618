/*
 * Ties lamps and sound to one driver at a time. Init and DeInit bracket the duty, and the private
 * part remembers the driver whose exit ends it.
 */
#pragma once

#include "engine/core/Component.h"
#include "game/foundation/pool/IInitable.h"
#include "game/foundation/updates/SlowUpdateProc.h"

namespace Game::Vehicle {

class DummyDriver;

/// The lights, map marks and wail of a manned police car.
class PoliceSiren : public Engine::Component, public Game::GlobalComponent::IInitable {
public:
    static constexpr int ChangeMarkerWaitingFrame = 15;

    Engine::Ref<Engine::SceneObject> BlueLight;
    Engine::Ref<Engine::SceneObject> RedLight;
    Engine::Ref<Engine::SceneObject> BlueMark;
    Engine::Ref<Engine::SceneObject> RedMark;
    float ChangeLightTime = 0.5f;  ///< Seconds.
    Engine::Ref<Engine::AudioSource> SirenAudioSource;
    Engine::Ref<Engine::AudioClip> SirenSound;

    void Init() override;
    void DeInit() override;

    void WhenAwake() override;
    void EachStep() override;

private:
    Engine::Routine StartWithDriver();
    void SwapLights();

    // True only from the moment a driver is found until the next DeInit.
    bool working = false;
    bool activeRedLight = false;
    Game::GlobalComponent::SlowUpdateProc slowUpdateProc;
    // Held so that DeInit can take its handler off this driver's exit event; null while no driver
    // has been found.
    Engine::Ref<DummyDriver> currentDummyDriver;
};

}  // namespace Game::Vehicle
