#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/city/locations/Kr_Path.h"

namespace Kr::Scripts {

/// A run of checkpoints, shown one at a time.
class Kr_CollisionPathSpawnSequence : public Kr_Path {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> contents;  ///< One for each point; the last serves the rest.

    void SetActive(bool value) override;
    void OnEnter(Engine::Ref<Engine::SceneObject> other) override;

    void WhenStarted() override;

private:
    /// Does its work once. A mission may switch the sequence on before it has started.
    void MakeCheckpoints();
    void ShowCheckpoint(int number);

    std::vector<Engine::Ref<Engine::SceneObject>> instanceObjects;
    Engine::Ref<Engine::SceneObject> enableObject;
    int index = 0;
};

}  // namespace Kr::Scripts
