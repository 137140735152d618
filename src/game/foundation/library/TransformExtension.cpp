/*
 * Sets rotations from a flat direction and changes single parts of a local position. The position
 * setters read the current local position, replace some of it and write the whole back.
 */
#include "game/foundation/library/TransformExtension.h"

#include "engine/core/SceneObject.h"
#include "game/foundation/library/maths/VectorExtension.h"

using namespace Engine;

void TransformExtension::RotationDirect2D(Ref<SceneObject> object, Vec2 direction, FacingDirectionRotate facing) {
    // The values of FacingDirectionRotate are used as degrees here. A direction of (0,1) lies at
    // 90, so an object facing Up needs no turn and one facing Right needs 90.
    const float degrees = std::atan2(direction.y, direction.x) * Math::RadToDeg;
    // Replaces the whole world rotation, including any tilt about the other axes.
    object->SetRotation(Quat::AngleAxis(degrees - static_cast<float>(facing), Vec3::Forward));
}

void TransformExtension::RotationDirect(Ref<SceneObject> object, Vec2 direction) {
    object->SetForward(Vec3(direction));
}

void TransformExtension::RotationLocalDirect(Ref<SceneObject> object, Vec2 direction) {
    // Relative to the parent, whereas RotationDirect works in world space.
    object->SetLocalRotation(Quat::LookRotation(Vec3(direction)));
}

void TransformExtension::TranposeAroundLocal2D(Ref<SceneObject> object, Vec2 pivot, float degrees) {
    const Vec2 position = object->LocalPosition().XY();
    // The current distance serves as the radius, so the object stays on its circle; one that sits
    // on the pivot has a radius of 0.
    setLocalPosition2D(object,
                       VectorExtension::Rotate2DAround(position, pivot, Vec2::Distance(position, pivot), degrees));
}

void TransformExtension::setLocalPosition2D(Ref<SceneObject> object, Vec2 position) {
    object->SetLocalPosition(VectorExtension::insert(object->LocalPosition(), position));
}

void TransformExtension::setLocaPosX(Ref<SceneObject> object, float value) {
    object->SetLocalPosition(object->LocalPosition().WithX(value));
}

void TransformExtension::setLocaPosY(Ref<SceneObject> object, float value) {
    object->SetLocalPosition(object->LocalPosition().WithY(value));
}

void TransformExtension::setLocaPosZ(Ref<SceneObject> object, float value) {
    object->SetLocalPosition(object->LocalPosition().WithZ(value));
}

Ref<SceneObject> TransformExtension::AddChild(Ref<SceneObject> parent, const std::string& name) {
    return parent->AddChild(name);
}
