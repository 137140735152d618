/*
 * Declares the row that the start window copies for each reward of a mission. The mission view
 * controller fills it right after copying it.
 */
#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Game::Mission::UI {

/// One reward in the start window.
class RewardView : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Image> m_Icon;
    Engine::Ref<Engine::Gui::Label> m_Label;

    void SetIcon(Engine::Ref<Engine::Sprite> icon);
    // The colour goes to the image's tint and is kept until this overload is called again.
    void SetIcon(Engine::Ref<Engine::Sprite> icon, Engine::Color color);
    void SetLabel(const std::string& text);
};

}  // namespace Game::Mission::UI
