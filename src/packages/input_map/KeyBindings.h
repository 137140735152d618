#pragma once

#include "engine/core/Component.h"
#include "packages/input_map/Bindings.h"

namespace InputMap {

/// Bindings that count while this component is enabled and active. On a control panel, they come and go with it.
class KeyBindings : public Engine::Component {
public:
    BindingTable Table;

    void WhenEnabled() override;
};

}  // namespace InputMap
