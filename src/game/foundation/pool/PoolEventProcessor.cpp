/*
 * Stores callbacks per pooled object and runs them when that object goes back. PoolManager adds
 * them during a loan and invokes them at the start of the return.
 */
#include "game/foundation/pool/PoolEventProcessor.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Game::GlobalComponent {

using namespace Engine;

void PoolEventProcessor::AddBeforeReturnToPoolEvent(Ref<SceneObject> pooled, PoolEvent callback,
                                                    std::optional<ListenerKey> key) {
    std::vector<Entry>& entries = beforeReturnToPoolEvent[pooled];
    if (key && std::ranges::any_of(entries, [&](const Entry& entry) { return entry.Key == key; })) return;
    entries.push_back({std::move(callback), std::move(key)});
}

void PoolEventProcessor::InvokeBeforeReturnToPoolEvents(Ref<SceneObject> pooled) {
    // The list is taken out first: a callback may register others, which moves the map's values.
    const std::vector<Entry> entries = std::exchange(beforeReturnToPoolEvent[pooled], {});
    // Walks backwards, so callbacks added as A, B, C run as C, B, A.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->Callback) Shielded(pooled.Get(), "a return to the pool", [&] { entry->Callback(pooled); });
    }
    // Drops what the callbacks themselves added for this object during the run, so that it does
    // not carry over into the next loan.
    beforeReturnToPoolEvent[pooled].clear();
}

}  // namespace Game::GlobalComponent
