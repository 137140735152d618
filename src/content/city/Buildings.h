#pragma once

#include "content/city/Places.h"
#include "content/city/SceneryPatch.h"

/// Each of these builds about the patch's current placement, with its front facing forward. `plot` is its width and
/// depth.
namespace Content::Buildings {

using Engine::Vec2;

/// A glass office tower that steps back as it rises.
void Tower(SceneryPatch& patch, Vec2 plot, int floors);
/// Flats over a shop. On a corner the shop has a second front, to the right.
void ShopHouse(SceneryPatch& patch, Vec2 plot, int floors, bool isCorner);
void Cottage(SceneryPatch& patch, Vec2 plot);
void Warehouse(SceneryPatch& patch, Vec2 plot, Engine::Color color, const std::string& name);
void Landmark(SceneryPatch& patch, Vec2 plot, const Places::Landmark& landmark);

}  // namespace Content::Buildings
