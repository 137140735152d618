/*
 * Notes when an object tagged Player was last inside an area; the time is static, so PlayerInArea
 * answers for all areas together.
 */
#include "game/city/spawning/FastSpawnArea.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

using namespace Engine;

bool FastSpawnArea::PlayerInArea() {
    constexpr float Memory = 1;  // Seconds.
    // 0 stands for never. The answer stays true for up to a second after the last trigger call.
    return lastTimeTriggerStay != 0 && Time::Now() - lastTimeTriggerStay < Memory;
}

void FastSpawnArea::WhenTriggerStays(Ref<Collider> other) {
    if (DebugLog) Log::Info("{}", other->Object().Name());
    if (other->Object().Tag() != "Player") return;
    lastTimeTriggerStay = Time::Now();
    if (DebugLog) Log::Info("Игрок в зоне.");
}
