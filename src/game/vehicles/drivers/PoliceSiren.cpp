/*
 * Runs one spell of siren duty: Init sets the clip, a short wait looks for the driver, and
 * EachStep then alternates the lamps until the driver's exit event or another caller runs DeInit.
 * The working flag gates the lamps, so nothing blinks in a car without a driver.
 */
#include "game/vehicles/drivers/PoliceSiren.h"

#include "engine/audio/AudioSource.h"
#include "game/foundation/updates/SlowUpdateProc.h"
#include "game/vehicles/Driving.h"
#include "game/vehicles/drivers/DummyDriver.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::GlobalComponent::SlowUpdateProc;

void PoliceSiren::WhenAwake() {
    slowUpdateProc = SlowUpdateProc([this] { SwapLights(); }, ChangeLightTime);
    // Puts a fresh siren in the same dark, silent state as a released one.
    DeInit();
}

void PoliceSiren::Init() {
    if (SirenSound) SirenAudioSource->Clip = SirenSound;
    StartRoutine(StartWithDriver());
}

Routine PoliceSiren::StartWithDriver() {
    constexpr float SeatingTime = 0.2f;  // Seconds in which the spawner seats a driver.
    co_await Seconds(SeatingTime);
    currentDummyDriver = GetComponentInChildren<DummyDriver>();
    if (!currentDummyDriver) co_return;
    currentDummyDriver->DummyExitEvent.Add(this, &PoliceSiren::DeInit);
    if (SirenAudioSource) SirenAudioSource->Play();
    working = true;
}

void PoliceSiren::EachStep() {
    if (working) slowUpdateProc.ProceedOnFixedUpdate();
}

void PoliceSiren::SwapLights() {
    // The flag starts false, so the first swap shows red and hides blue.
    activeRedLight = !activeRedLight;
    Driving::Show(RedLight, activeRedLight);
    Driving::Show(BlueLight, !activeRedLight);
}

void PoliceSiren::DeInit() {
    if (SirenAudioSource) {
        SirenAudioSource->Stop();
        SirenAudioSource->Clip = nullptr;
    }
    for (const auto& light : {BlueLight, RedLight, BlueMark, RedMark}) Driving::Show(light, false);
    if (currentDummyDriver) currentDummyDriver->DummyExitEvent.RemoveAll(this);
    currentDummyDriver = nullptr;
    working = false;
    // Cancels a start still in its wait, which would otherwise turn the siren on after release.
    StopAllRoutines();
}

}  // namespace Game::Vehicle
