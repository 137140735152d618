#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Kr::Scripts {

class Spawner;

/// Reports when all of its spawners have finished.
class Kr_SpawnWaveManager : public Engine::Component {
public:
    std::vector<Engine::Ref<Spawner>> Spawners;
    Engine::Event<> onFinishEvent;

    void OnFinishSpawner();

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    int countFinshed = 0;
};

}  // namespace Kr::Scripts
