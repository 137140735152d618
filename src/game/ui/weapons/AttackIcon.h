#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Kr::Scripts {

/// Shows the held weapon's picture on the attack button.
class AttackIcon : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Image> icon;

    void CheckWeapon();

    void WhenEnabled() override;
    void WhenDisabled() override;
};

}  // namespace Kr::Scripts
