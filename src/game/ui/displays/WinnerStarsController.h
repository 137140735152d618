#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// The stars on the win panel.
class WinnerStarsController : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> Stars;

    void SetStarts(int starsCount);

    void WhenAwake() override;
};
