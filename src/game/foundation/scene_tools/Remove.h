#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Authoring aid that strips its object of components.
class Remove : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Component>> rotations;

    void SetPositions();
    void RemoveComponet();
};
