/*
 * Holds the enabled props that share one set of physics values and, when stepped, slows the bodies
 * that exceed the common speed limit.
 */
#include "game/city/props/PdoConfiguration.h"

#include "engine/core/Containers.h"
#include "engine/physics/RigidBody.h"
#include "game/city/props/PseudoDynamicObject.h"

namespace Game::GlobalComponent {

using namespace Engine;

void PdoConfiguration::Add(Ref<PseudoDynamicObject> object) {
    // Checking first keeps an object from being listed twice, so the single removal in Remove is
    // enough to take it out.
    if (!Contains(m_UpdateList, object)) m_UpdateList.push_back(object);
}

void PdoConfiguration::Remove(Ref<PseudoDynamicObject> object) {
    RemoveFirst(m_UpdateList, object);
}

void PdoConfiguration::CallOnFixedUpdate() {
    for (const auto& object : m_UpdateList) {
        const auto body = object->Body();
        // Props that are still static have no body and are passed over. With the default limit of
        // 75 the squared speed is compared with 5625, which spares the square root for slower
        // bodies.
        if (body && body->Velocity().SqrLength() > MaxSqrVelocity())
            body->SetVelocity(Vec3::ClampLength(body->Velocity(), MaxVelocity));
    }
}

}  // namespace Game::GlobalComponent
