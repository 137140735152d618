#pragma once

#include "engine/render/Mesh.h"

namespace Engine::Detail {

/// The upper half of the sky, seen from within, shading from one colour to the other.
Ref<Mesh> SkyDome(Color zenith, Color horizon);

}  // namespace Engine::Detail
