#pragma once

#include <span>
#include <vector>

#include "engine/math/Vec3.h"

/// Flat outlines that do not cross themselves.
namespace Content::Polygon {

/// The outline, reversed if it runs the other way (x right, y up).
std::vector<Engine::Vec2> Clockwise(std::vector<Engine::Vec2> outline);
/// A star about the origin, clockwise from its top point: `outerRadius` to its `points` points, `innerRadius` to the
/// notches between them.
std::vector<Engine::Vec2> Star(float outerRadius, float innerRadius, int points);
/// Points to who sees the corners run clockwise. Zero for an outline without area.
Engine::Vec3 Normal(std::span<const Engine::Vec3> corners);
/// Three corner indices for each triangle, running as the outline does.
std::vector<int> Triangulate(std::span<const Engine::Vec3> corners);

}  // namespace Content::Polygon
