#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Ik {

/// Something that a hand or foot reaches for: a door handle, a handlebar, a pedal. For a door, the object's own
/// position and yaw are where the character stands, and `Grip` is the handle.
class InteractionObject : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> Grip;  ///< The object itself when empty.
    float ReachTime = 0.3f;                 ///< Seconds there, and as many back.
    bool Holds = false;                     ///< The limb stays until the interaction is stopped.
    Engine::Event<> OnReached;
};

}  // namespace Ik
