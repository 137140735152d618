/*
 * Declares particles whose derived classes connect StartVFX and StopVFX to events of their choice.
 */
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Particles that some event switches on and off.
class TriggerableVFX : public Engine::Component {
public:
    bool ShowDebug = false;
    std::vector<Engine::Ref<Engine::ParticleEmitter>> ParticleSystems;

    void StartVFX();
    void StopVFX();

    void WhenStarted() override;
    void WhenDestroyed() override;

protected:
    // Whatever is subscribed here must be removed in UnsetTriggerEvent, which WhenDestroyed calls.
    virtual void SetTriggerEvent() {}
    virtual void UnsetTriggerEvent() {}
};
