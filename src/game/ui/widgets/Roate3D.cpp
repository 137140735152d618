/*
 * A press starts the drag, and each frame then turns the object by the pointer's travel since the
 * frame before. The drag ends once neither the left mouse button nor a touch is held.
 */
#include "game/ui/widgets/Roate3D.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

using namespace Engine;

void Roate3D::WhenAwake() {
    m_Transform = Object();
}

void Roate3D::WhenEnabled() {
    if (const auto camera = Camera::Main()) cam_Transform = camera->Object();
}

void Roate3D::WhenPressed() {
    isPress = true;
    // Without this, the first frame would turn by the distance from where an older drag ended.
    mPrevPos = PointerPosition();
}

void Roate3D::EachFrame() {
    if (!isPress) return;
    isPress = Input::Held(Key::MouseLeft) || Input::TouchCount() > 0;
    if (!isPress) return;
    mPosDelta = (PointerPosition() - mPrevPos) * speedRotate;
    mPrevPos = PointerPosition();
    // Only travel along the camera's right counts, and an object whose up points below the horizon
    // is not turned.
    if (m_Transform->Up().y >= 0)
        m_Transform->Rotate(m_Transform->Up(), -Vec3::Dot(mPosDelta, cam_Transform->Right()), Space::World);
}

Vec3 Roate3D::PointerPosition() const {
    return Vec3(Input::TouchCount() > 0 ? Input::Touches().front().Position : Input::MousePosition());
}
