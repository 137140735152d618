#pragma once

#include "content/kit/MeshBuilder.h"
#include "content/kit/Models.h"

// What the models of all vehicles have in common.
namespace Content::Vehicles {

/// The sub-meshes of a vehicle's mesh, in the order of `Finishes`.
enum Finish { Painted, Plain, Glazed };

MaterialList Finishes(Engine::Color paint);

/// What follows takes the vehicle's paint, darkened by `shade`.
MeshBuilder& InPaint(MeshBuilder& mesh, float shade = 1);
MeshBuilder& InColor(MeshBuilder& mesh, Engine::Color color);
MeshBuilder& InGlass(MeshBuilder& mesh);

/// A tyre on a five-spoke rim, around the x axis.
Engine::Ref<Engine::Mesh> TyreMesh(float radius, float width, Engine::Color rim);

}  // namespace Content::Vehicles
