#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Events {
class IntVariable;
}

/// Enables or disables components as a shared integer changes.
class ActiveBindingInt : public Engine::Component {
public:
    Engine::Ref<Events::IntVariable> Variable;
    std::vector<Engine::Ref<Engine::Component>> monos;
    bool invert = false;

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void Apply();
};
