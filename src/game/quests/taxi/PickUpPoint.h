#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Kr::Scripts {

class PassengerController;

/// The trigger where a fare waits.
class PickUpPoint : public Engine::Component {
public:
    Engine::Ref<PassengerController> passenger;

    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;
};

}  // namespace Kr::Scripts
