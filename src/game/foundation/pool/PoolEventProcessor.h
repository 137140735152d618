#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Containers.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Game::GlobalComponent {

/// Keeps the callbacks that run once, newest first, before an object returns to the pool.
class PoolEventProcessor {
public:
    using PoolEvent = std::function<void(Engine::Ref<Engine::SceneObject>)>;

    /// A callback whose key is already listed for the object is dropped. One without a key is always added.
    void AddBeforeReturnToPoolEvent(Engine::Ref<Engine::SceneObject> pooled, PoolEvent callback,
                                    std::optional<Engine::ListenerKey> key = {});
    void InvokeBeforeReturnToPoolEvents(Engine::Ref<Engine::SceneObject> pooled);

private:
    struct Entry {
        PoolEvent Callback;
        std::optional<Engine::ListenerKey> Key;
    };

    Engine::OrderedMap<Engine::Ref<Engine::SceneObject>, std::vector<Entry>> beforeReturnToPoolEvent;
};

}  // namespace Game::GlobalComponent
