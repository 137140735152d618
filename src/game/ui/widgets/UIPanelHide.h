#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::UI {

/// Hides a panel while any of the watched objects is active.
class UIPanelHide : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::CanvasGroup> m_AnimationTarget;
    std::vector<Engine::Ref<Engine::SceneObject>> m_ObservObjects;
    bool hide = false;

    void WhenEnabled() override;
    void EachFrame() override;
};

}  // namespace Game::UI
