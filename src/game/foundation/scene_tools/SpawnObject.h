#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Fills a grid with random copies of templates.
class SpawnObject : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> gos;
    int count = 2500;

    void WhenStarted() override;
};
