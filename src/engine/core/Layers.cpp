/*
 * Keeps one process-wide table of layer names, which masks are built from.
 */
#include "engine/core/Layers.h"

#include <array>

#include "engine/core/Containers.h"

namespace Engine {

namespace {

std::array<std::string, Layers::Count>& Names() {
    static auto& names = *new std::array<std::string, Layers::Count>{"Default", "IgnoreRaycast"};
    return names;
}

}  // namespace

void Layers::SetName(int layer, std::string name) {
    // Throws `std::out_of_range` outside 0 to 31.
    Names().at(layer) = std::move(name);
}

const std::string& Layers::Name(int layer) {
    return Names().at(layer);
}

int Layers::ByName(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them,
    // at first layer 2.
    return name.empty() ? -1 : IndexOf(Names(), name);
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask | Of({Layers::ByName(name)});
    return mask;
}

}  // namespace Engine
