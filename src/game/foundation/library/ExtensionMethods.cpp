/*
 * Detaches and destroys children, tests a layer against a mask, and compares colours within a
 * tolerance.
 */
#include "game/foundation/library/ExtensionMethods.h"

#include <cmath>

#include "engine/core/SceneObject.h"

using namespace Engine;

void ExtensionMethods::DestroyChildrens(Ref<SceneObject> parent) {
    for (const auto& child : parent->Children()) {
        child->SetParent(nullptr);
        Destroy(child);
    }
}

bool ExtensionMethods::LayerInMask(LayerMask mask, int layer) {
    // The bit mask wraps the layer into range; with a count of 32, layer 33 would be tested as
    // layer 1.
    return mask.Contains(layer & (Layers::Count - 1));
}

bool ExtensionMethods::IsEqualTo(Color color, Color other, float accuracy) {
    const Color gap = color - other;
    // The largest gap of the four channels decides, alpha included. The comparison is strict, so
    // an accuracy of 0 matches nothing.
    return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(gap.a)}) < accuracy;
}
