#pragma once

#include "engine/core/Component.h"
#include "engine/input/Key.h"

namespace InputMap {

/// Lets a key click the button on its object, whenever a pointer could reach that button.
class KeyClick : public Engine::Component {
public:
    Engine::Key Key = Engine::Key::None;

    void EachFrame() override;
};

}  // namespace InputMap
