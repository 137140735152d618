/*
 * Leaves an object named start at the ray's origin, turned along the ray, on every test.
 */
#include "game/foundation/debug/DebugRaycast.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

using namespace Engine;

void DebugRaycast::TestRaycast() {
    SceneObject::Create("start")->SetPose(point, Quat::LookRotation(dir));
    Log::Info("{}", Physics::Raycast({point, dir}, distance, mask).has_value());
}
