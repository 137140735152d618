#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

/// The 32 layers that sort objects for physics and cameras. Content names them.
namespace Layers {

constexpr int Count = 32;
/// Casts without a mask skip this layer.
constexpr int IgnoreRaycast = 1;

void SetName(int layer, std::string name);
const std::string& Name(int layer);
/// -1 for an unknown name.
int ByName(std::string_view name);

}  // namespace Layers

/// A set of layers.
struct LayerMask {
    std::uint32_t Bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (const int layer : layers) {
            if (layer >= 0 && layer < Layers::Count) mask.Bits |= 1u << layer;
        }
        return mask;
    }
    /// Unknown names add nothing.
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return layer >= 0 && layer < Layers::Count && (Bits >> layer & 1u); }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {Bits & other.Bits}; }
    constexpr LayerMask operator~() const { return {~Bits}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace Engine
