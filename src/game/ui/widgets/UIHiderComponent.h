#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::UI {

/// Shows or hides a canvas group without deactivating it.
class UIHiderComponent : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::CanvasGroup> m_CanvasGroup;

    void SetVisible(bool value);
};

}  // namespace Game::UI
