#pragma once

#include <string>

#include "engine/core/Component.h"

namespace InputMap {

/// Lets a virtual axis push the slider on its object, so that keys can work a lever.
class SliderKeys : public Engine::Component {
public:
    std::string Axis;
    float Rate = 0.6f;  ///< Shares of the range per second.

    void EachFrame() override;
};

}  // namespace InputMap
