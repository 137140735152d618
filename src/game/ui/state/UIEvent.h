#pragma once

#include <string>

namespace Kr::Scripts {

/// Bus record that names something the GUI state machine may react to.
struct UIEvent {
    std::string state;  ///< Such as "MapShow" or "Failed".
};

}  // namespace Kr::Scripts
