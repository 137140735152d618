#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Game::UI {

/// The icon of an unlocked item.
class GameItemView : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Image> m_Icon;

    void SetIcon(Engine::Ref<Engine::Sprite> sprite);
    void SetIconColor(Engine::Color color);
};

}  // namespace Game::UI
