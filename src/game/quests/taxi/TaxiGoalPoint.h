#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Kr::Scripts {

/// The trigger where a fare wants to go.
class TaxiGoalPoint : public Engine::Component {
public:
    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;
};

}  // namespace Kr::Scripts
