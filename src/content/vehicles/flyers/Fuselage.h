#pragma once

#include <vector>

#include "content/vehicles/Meshes.h"

namespace Content::Vehicles {

/// A cross-section of a fuselage, in metres.
struct Rib {
    float Along;
    float Height;  ///< Of its middle.
    Engine::Vec2 Size;
};

/// A rounded skin over ribs, which are listed from the tail to the nose.
void AddFuselage(MeshBuilder& mesh, const std::vector<Rib>& ribs);

}  // namespace Content::Vehicles
