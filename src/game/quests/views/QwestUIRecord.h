/*
 * Groups references to the widgets of a quest row and has no behaviour of its own, so the code
 * that holds a row sets and reads them directly.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Engine::Gui {
// A declaration is enough for the reference below; code that uses the widget needs its full
// header.
class LayoutItem;
}  // namespace Engine::Gui

namespace Game::GlobalComponent::Qwest {

/// The widgets of one row of the quest page.
class QwestUIRecord : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Label> m_Title;
    Engine::Ref<Engine::Gui::Label> m_Info;
    Engine::Ref<Engine::Gui::LayoutItem> m_LayoutElement;
    Engine::Ref<Engine::Gui::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::Gui::Image> m_TitleImage;
    Engine::Ref<Engine::Gui::Button> m_CancelButton;
    Engine::Ref<Engine::Gui::Button> m_SelectButton;
    Engine::Ref<Engine::Gui::Button> m_ShowFullInfoButton;
    Engine::Ref<Engine::SceneObject> m_FullInfoArrow;
};

}  // namespace Game::GlobalComponent::Qwest
