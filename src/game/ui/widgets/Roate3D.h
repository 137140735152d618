#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

/// Turns a 3D preview as the player drags over it.
class Roate3D : public Engine::Component {
public:
    float speedRotate = 0.5f;
    Engine::Ref<Engine::SceneObject> m_Transform;
    Engine::Ref<Engine::SceneObject> cam_Transform;
    bool isPress = false;

private:
    Engine::Vec3 mPosDelta;
    Engine::Vec3 mPrevPos;
};
