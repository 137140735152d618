/*
 * Keeps the list of enabled markers; each joins at the end when enabled and leaves when disabled.
 */
#include "packages/markers/Marker.h"

namespace Markers {
namespace {

std::vector<Engine::Ref<Marker>> markers;

}  // namespace

const std::vector<Engine::Ref<Marker>>& Marker::All() {
    return markers;
}

void Marker::WhenEnabled() {
    markers.emplace_back(this);
}
void Marker::WhenDisabled() {
    std::erase(markers, Engine::Ref<Marker>(this));
}

}  // namespace Markers
