#pragma once

#include <vector>

#include "engine/core/Component.h"

/// Hides decoration at the lowest graphics level.
class LowSettingControl : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> targets;

    void Check();

    void WhenAwake() override;
};
