#pragma once

#include "engine/core/Layers.h"
#include "game/foundation/library/ExtensionMethods.h"

/// The layer test, with the layer first.
class Layers {
public:
    static bool LayerInLayerMask(int layer, Engine::LayerMask mask) {
        return ExtensionMethods::LayerInMask(mask, layer);
    }
};
