/*
 * Holds the drag state that a press sets and the frame update carries on.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

/// Turns a 3D preview as the player drags over it.
class Roate3D : public Engine::Component {
public:
    // At 0.5, a travel of 100 along the camera's right gives an angle of -50.
    float speedRotate = 0.5f;
    Engine::Ref<Engine::SceneObject> m_Transform;
    // Taken from the main camera on enabling; keeps its value when there is none.
    Engine::Ref<Engine::SceneObject> cam_Transform;
    bool isPress = false;

    void WhenAwake() override;
    void WhenEnabled() override;
    void WhenPressed() override;
    void EachFrame() override;

private:
    Engine::Vec3 PointerPosition() const;

    Engine::Vec3 mPosDelta;
    Engine::Vec3 mPrevPos;
};
