#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec3.h"

namespace Motion {
class EventDefinition;
class MotionAnimator;
}  // namespace Motion

namespace Kr::Scripts {

/// A motion event that ends on a given spot, brought there by the animator or along a curve of our own.
class WarpKinexEventDefinition : public Engine::Asset {
public:
    Engine::Ref<Motion::EventDefinition> eventTrigger;
    bool manualWarp = false;
    Engine::Curve warpCurve;  ///< From seconds to the share of the way.
    Engine::Vec3 offsetMotion;
    Engine::Vec3 positionContact;
    Engine::Vec3 rotationContact;  ///< Euler degrees.

    void AddContact(Engine::Vec3 pos, Engine::Vec3 rotation);
    void BeginEvent(Engine::Ref<Motion::MotionAnimator> animator);

private:
    Engine::Routine EventExecute(Engine::Ref<Motion::MotionAnimator> animator);
};

}  // namespace Kr::Scripts
