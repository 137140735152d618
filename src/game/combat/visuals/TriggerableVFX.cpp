/*
 * Gives event-driven particles their life cycle. On start they are stopped and the derived class
 * subscribes to its events; on destruction they are stopped again and it unsubscribes. StartVFX
 * and StopVFX serve as the handlers.
 */
#include "game/combat/visuals/TriggerableVFX.h"

#include "engine/core/Log.h"
#include "engine/render/ParticleEmitter.h"
#include "game/foundation/registry/GameManager.h"

using namespace Engine;
using Game::Managers::GameManager;

void TriggerableVFX::WhenStarted() {
    StopVFX();
    SetTriggerEvent();
}

void TriggerableVFX::WhenDestroyed() {
    StopVFX();
    UnsetTriggerEvent();
}

void TriggerableVFX::StartVFX() {
    if (ShowDebug && GameManager::ShowDebugs) Log::Info("We are starting..");
    for (const auto& emitter : ParticleSystems) emitter->Play();
}

void TriggerableVFX::StopVFX() {
    if (ShowDebug && GameManager::ShowDebugs) Log::Info("Stop this shit!");
    for (const auto& emitter : ParticleSystems) {
        // Runs during destruction too, when an emitter may already be gone.
        if (emitter) emitter->Stop();
    }
}
