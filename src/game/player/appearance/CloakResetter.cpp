/*
 * Turns the cloth off when the component is enabled and on again after Frames updates, once for
 * each enabling.
 */
#include "game/player/appearance/CloakResetter.h"

#include "engine/core/Log.h"
#include "engine/physics/Cloth.h"

using namespace Engine;

void CloakResetter::WhenEnabled() {
    if (!cloak) return;
    cloak->SetEnabled(false);
    reseted = false;
    framesToWait = Frames;
}

void CloakResetter::WhenStarted() {
    // A cloak assigned beforehand wins over the one on this object.
    if (!cloak) cloak = GetComponent<Cloth>();
}

void CloakResetter::EachFrame() {
    if (reseted || !cloak) return;
    // With Frames at 1, the first update only counts down and the second turns the cloth on; with
    // 0 the first one does.
    if (framesToWait > 0) {
        --framesToWait;
        return;
    }
    cloak->SetEnabled(true);
    reseted = true;
    if (DebugLog) Log::Info("Cloak reseted");
}
