#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"

/// Turns and places objects in the x-y plane.
class TransformExtension {
public:
    /// The side of an object that counts as its front, in degrees from its right.
    enum class FacingDirectionRotate { Right = 0, Up = 90, Left = 180, Down = 270 };

    /// Points that side of the object along the direction.
    static void RotationDirect2D(Engine::Ref<Engine::SceneObject> object, Engine::Vec2 direction,
                                 FacingDirectionRotate facing = FacingDirectionRotate::Up);
    /// These two point the object's forward along the direction.
    static void RotationDirect(Engine::Ref<Engine::SceneObject> object, Engine::Vec2 direction);
    static void RotationLocalDirect(Engine::Ref<Engine::SceneObject> object, Engine::Vec2 direction);
    /// Moves the object to this angle on its circle round the pivot.
    static void TranposeAroundLocal2D(Engine::Ref<Engine::SceneObject> object, Engine::Vec2 pivot, float degrees);
    static void setLocalPosition2D(Engine::Ref<Engine::SceneObject> object, Engine::Vec2 position);
    static void setLocaPosX(Engine::Ref<Engine::SceneObject> object, float value);
    static void setLocaPosY(Engine::Ref<Engine::SceneObject> object, float value);
    static void setLocaPosZ(Engine::Ref<Engine::SceneObject> object, float value);
    static Engine::Ref<Engine::SceneObject> AddChild(Engine::Ref<Engine::SceneObject> parent, const std::string& name);
};
