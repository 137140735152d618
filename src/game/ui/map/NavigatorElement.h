#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace Markers {
class MarkerSettings;
}

namespace Kr::Scripts {

/// One line of the map's legend.
struct NavigatorElement {
    Engine::Ref<Markers::MarkerSettings> setting;
    Engine::Ref<Engine::Sprite> icon;
    Engine::Color color;
    std::string title;
    std::string description;
};

}  // namespace Kr::Scripts
