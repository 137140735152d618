#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace Kr::Scripts {

/// One paint on one base material; only those two tell keys apart.
struct VariantVehicleKey {
    Engine::Ref<Engine::Material> color;
    Engine::Color colorCar;
    float paintVariant = 0;
    float paintSmooth = 0;
    float paintMetalic = 0;
    Engine::Ref<Engine::Material> material;

    bool operator==(const VariantVehicleKey& other) const { return color == other.color && material == other.material; }
    std::size_t Hash() const {
        const std::hash<Engine::Ref<Engine::Material>> hash;
        return hash(color) * 31 + hash(material);
    }
};

}  // namespace Kr::Scripts
