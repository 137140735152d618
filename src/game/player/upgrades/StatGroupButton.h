#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::Character::Stats {

/// One tab button of the upgrade screen.
class StatGroupButton : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Image> m_Icon;
    Engine::Ref<Engine::Gui::Button> m_Button;
    Engine::Ref<Engine::Gui::Image> m_Background;

    void SetIcon(Engine::Ref<Engine::Sprite> icon);
};

}  // namespace Game::Character::Stats
