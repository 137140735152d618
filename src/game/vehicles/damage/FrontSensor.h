#pragma once

#include "engine/core/Component.h"

namespace Kr::Scripts {

/// The trigger at a car's nose, which lets physics take over the people about to be hit.
class FrontSensor : public Engine::Component {
public:
    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;
};

}  // namespace Kr::Scripts
