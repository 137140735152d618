#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/foundation/benchmark/PerformanceTest.h"

namespace Game::GlobalComponent {

/// Loads the device by creating objects at a steady rate.
class InstantiateTest : public PerformanceTest {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> InstantiateObjects;
    std::vector<Engine::Ref<Engine::SceneObject>> InstantiatePoints;
    int MaxObjectOnScene = 0;
    int InstantiateObjectsCount = 0;

    void Init() override;
    void EndTesting() override;

    void EachStep() override;

private:
    void MakeObject();

    float timer = 0.0f;
    std::vector<Engine::Ref<Engine::SceneObject>> ObjectsInScene;  ///< Oldest first.
    float Counter = 0.0f;                                          ///< Objects per physics step.
    int count = 0;
    bool isInit = false;
};

}  // namespace Game::GlobalComponent
