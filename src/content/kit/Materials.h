#pragma once

#include <string>

#include "engine/render/Material.h"

/// The materials that models share. All of them multiply the vertex colours.
namespace Content::Materials {

using Engine::Material;
using Engine::Ref;

/// Lit. Nearly everything is drawn with it.
Ref<Material> Matte();
/// Lit, and mirrors some sky: car windows, chrome.
Ref<Material> Glossy();
/// Lit and half see-through.
Ref<Material> Glass();
/// Unlit: lamps, screens, signs.
Ref<Material> Glowing();
/// Unlit and two-sided, blended by the vertices' opacity: markers, zones.
Ref<Material> Translucent();
/// Adds light: fire, beams, muzzle flashes.
Ref<Material> Additive();
/// Lit, on the shader "Character", which the float "_Light" brightens in the flash of a shot.
Ref<Material> Character();

// Each call of these makes a new material.
/// On the shader "Vehicle", by which paint is told from the other materials. Model what it covers in white.
Ref<Material> VehiclePaint(std::string name, Engine::Color color);
Ref<Material> Textured(Ref<Engine::Texture> texture, const std::string& shaderName = "Diffuse");

}  // namespace Content::Materials
