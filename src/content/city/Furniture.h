#pragma once

#include "content/city/SceneryPatch.h"

/// The small things of streets and gardens. Each stands on the given point.
namespace Content::Furniture {

using Engine::Pose;
using Engine::Vec3;

void Tree(SceneryPatch& patch, Vec3 base, float height);
void Pine(SceneryPatch& patch, Vec3 base, float height);
void Palm(SceneryPatch& patch, Vec3 base);
void Bush(SceneryPatch& patch, Vec3 base);
/// Its arm reaches forward.
void Lamp(SceneryPatch& patch, const Pose& pose);
void Bench(SceneryPatch& patch, const Pose& pose);
/// Low enough to vault. It runs from left to right through the pose.
void LowWall(SceneryPatch& patch, const Pose& pose, float length, Engine::Color color);

}  // namespace Content::Furniture
