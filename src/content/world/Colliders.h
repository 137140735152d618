#pragma once

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

// Shorthands that put a collider on a new child, at a local position.

namespace Content {

Engine::Ref<Engine::BoxCollider> AddSolidBox(Engine::Ref<Engine::SceneObject> parent, std::string name, int layer,
                                             Engine::Vec3 centre, Engine::Vec3 size, Engine::Quat rotation = {});
Engine::Ref<Engine::BoxCollider> AddTriggerBox(Engine::Ref<Engine::SceneObject> parent, std::string name, int layer,
                                               Engine::Vec3 centre, Engine::Vec3 size);
Engine::Ref<Engine::SphereCollider> AddTriggerSphere(Engine::Ref<Engine::SceneObject> parent, std::string name,
                                                     int layer, Engine::Vec3 centre, float radius);

/// Makes the object itself a round trigger on `layer`.
Engine::Ref<Engine::SphereCollider> MakeTriggerSphere(Engine::Ref<Engine::SceneObject> object, int layer, float radius,
                                                      Engine::Vec3 centre = {});

}  // namespace Content
