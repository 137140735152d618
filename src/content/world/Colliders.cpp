/*
 * Puts box and sphere colliders on new children, or a trigger sphere on an object that already
 * exists. The box makers all go through AddSolidBox and the sphere ones through MakeTriggerSphere.
 */
#include "content/world/Colliders.h"

namespace Content {

using namespace Engine;

Ref<BoxCollider> AddSolidBox(Ref<SceneObject> parent, std::string name, int layer, Vec3 centre, Vec3 size,
                             Quat rotation) {
    const auto object = parent->AddChild(std::move(name), centre, rotation);
    object->SetLayer(layer);
    return object->AddComponent<BoxCollider>([&](BoxCollider& box) { box.SetSize(size); });
}

void AddSolidBoxes(Ref<SceneObject> parent, std::span<const PaintedBox> boxes) {
    // Paint is not read here: these boxes get colliders and nothing to draw.
    for (const PaintedBox& box : boxes) AddSolidBox(parent, "Solid", box.Layer, box.Centre, box.Size);
}

Ref<BoxCollider> AddTriggerBox(Ref<SceneObject> parent, std::string name, int layer, Vec3 centre, Vec3 size) {
    const auto box = AddSolidBox(parent, std::move(name), layer, centre, size);
    box->SetTrigger(true);
    return box;
}

Ref<SphereCollider> AddTriggerSphere(Ref<SceneObject> parent, std::string name, int layer, Vec3 centre, float radius) {
    // The child carries the position, so the sphere's own centre stays at zero.
    return MakeTriggerSphere(parent->AddChild(std::move(name), centre), layer, radius);
}

Ref<SphereCollider> MakeTriggerSphere(Ref<SceneObject> object, int layer, float radius, Vec3 centre) {
    // Replaces the layer the object had, which counts for whatever else is on it.
    object->SetLayer(layer);
    return object->AddComponent<SphereCollider>([&](SphereCollider& sphere) {
        sphere.SetRadius(radius);
        sphere.SetCenter(centre);
        sphere.SetTrigger(true);
    });
}

}  // namespace Content
