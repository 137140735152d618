#pragma once

#include <span>
#include <string>

#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

// Shorthands that put a collider on a new child, at a local position.

namespace Content {

Engine::Ref<Engine::BoxCollider> AddSolidBox(Engine::Ref<Engine::SceneObject> parent, std::string name, int layer,
                                             Engine::Vec3 centre, Engine::Vec3 size, Engine::Quat rotation = {});
/// A box of a room that is seen as well as bumped into. Rooms that are built again on each visit keep one mesh of
/// their boxes and give each visit only the colliders.
struct PaintedBox {
    Engine::Color Paint;
    int Layer;
    Engine::Vec3 Centre;
    Engine::Vec3 Size;
};
/// A child named "Solid" for each box.
void AddSolidBoxes(Engine::Ref<Engine::SceneObject> parent, std::span<const PaintedBox> boxes);
Engine::Ref<Engine::BoxCollider> AddTriggerBox(Engine::Ref<Engine::SceneObject> parent, std::string name, int layer,
                                               Engine::Vec3 centre, Engine::Vec3 size);
Engine::Ref<Engine::SphereCollider> AddTriggerSphere(Engine::Ref<Engine::SceneObject> parent, std::string name,
                                                     int layer, Engine::Vec3 centre, float radius);

/// Makes the object itself a round trigger on `layer`.
Engine::Ref<Engine::SphereCollider> MakeTriggerSphere(Engine::Ref<Engine::SceneObject> object, int layer, float radius,
                                                      Engine::Vec3 centre = {});

}  // namespace Content
