#pragma once

#include <vector>

#include "engine/core/Component.h"

/// Authoring: gives its object's renderer a detail level.
class AddLOD : public Engine::Component {
public:
    Engine::Ref<Engine::LodGroup> LOD;
    std::vector<Engine::Ref<Engine::Renderer>> render;

    void AddLOD_0();
};
