#pragma once

#include "content/combat/Effects.h"

namespace Content::Vehicles {

/// A plume as a template for the pool.
Engine::Ref<Engine::SceneObject> PlumeTemplate(Plume kind);
/// A template of a black stripe with a little dust, which the game switches.
Engine::Ref<Engine::SceneObject> SkidMark();
/// Slides along walls instead of catching on them.
Engine::Ref<Engine::SurfaceMaterial> Bodywork();

}  // namespace Content::Vehicles
