#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"

/// Shaders for the materials of graphics and sprites, each steered by the floats named here.
namespace UiEffects::Shaders {

/// Grey-out: "_MixFactor" from 0 (colour) to 1 (grey).
Engine::Ref<Engine::Shader> BlackWhite();
/// A bright diagonal band at "_ShineLocation" (0..1), "_ShineWidth" wide and "_EmissionGain" strong.
Engine::Ref<Engine::Shader> Shine();
/// The same band, "_Width" wide, which crosses the picture as "_TimeController" goes from 0 to 1.
Engine::Ref<Engine::Shader> Sweep();
/// Shows the picture from the left up to "_FillAmount".
Engine::Ref<Engine::Shader> Fill();
/// A ring that grows from the middle and fades as "_Progress" goes from 0 to 1.
Engine::Ref<Engine::Shader> Pulse();

}  // namespace UiEffects::Shaders
