#pragma once

#include "engine/core/Component.h"

namespace RivoScripts {

/// An on-screen button that gives a direction while it is held.
class MobileButtonHandler : public Engine::Component {
public:
    int direction = 0;
    int buttonPressed = 0;
};

}  // namespace RivoScripts
