/*
 * Compares the water's surface with the camera's height each frame and swaps the scene's fog and
 * the camera's background when the camera goes under or comes up. The settings from above are kept
 * during the dive and put back on surfacing or disabling.
 */
#include "game/combat/screen/UnderwaterEffect.h"

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "game/foundation/registry/GlobalVariables.h"

using namespace Engine;

namespace Game::GlobalComponent {

namespace {

constexpr float LeastDepth = 0.1f;   ///< Metres.
constexpr float ClearShare = 0.25f;  ///< Of the distance that one can see.

}  // namespace

Ref<UnderwaterEffect> UnderwaterEffect::Instance() {
    // Finds the component even before its WhenAwake has run.
    if (!instance) instance = FindInScenes<UnderwaterEffect>();
    return instance;
}

void UnderwaterEffect::WhenAwake() {
    instance = this;
    // The colour is kept from here, while the other fog settings are read at each dive.
    noramalColor = Environment::Current().FogColor;
}

void UnderwaterEffect::EachFrame() {
    if (!gameCamera) gameCamera = Kr::Scripts::GlobalVariables::Instance()->MainCamera();
    // With the surface at 10, the camera is under at 9.9 or lower.
    if (gameCamera && depth >= gameCamera->Object().Position().y + LeastDepth) {
        TurnOn();
    } else {
        TurnOff();
        // Forgets the surface, so depth must be set again before the next dive.
        depth = NoWater;
    }
}

void UnderwaterEffect::TurnOn() {
    // Only the first call of a dive passes; a second would save the underwater fog as the one from
    // above.
    if (std::exchange(effectEnabled, true)) return;
    Environment& air = Environment::Current();
    fogAbove = {air.Fog, air.FogStart, air.FogEnd};
    air.FogEnd = FogStartDistance;
    // Fog that ends at 20 metres starts at 5.
    air.FogStart = FogStartDistance * ClearShare;
    air.FogColor = FogColor;
    air.Fog = true;
    gameCamera->Clear = ClearMode::Color;
    gameCamera->Background = FogColor;
}

void UnderwaterEffect::TurnOff() {
    if (!std::exchange(effectEnabled, false)) return;
    Environment& air = Environment::Current();
    air.FogColor = noramalColor;
    air.Fog = fogAbove.On;
    air.FogStart = fogAbove.Start;
    air.FogEnd = fogAbove.End;
    if (gameCamera) gameCamera->Clear = ClearMode::Sky;
}

}  // namespace Game::GlobalComponent
