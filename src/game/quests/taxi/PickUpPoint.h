#pragma once

#include "engine/core/Component.h"

namespace Kr::Scripts {

class PassengerController;

/// The trigger where a fare waits.
class PickUpPoint : public Engine::Component {
public:
    Engine::Ref<PassengerController> passenger;
};

}  // namespace Kr::Scripts
