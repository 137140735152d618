/*
 * Holds the icon's image and canvas group, which must be set before the colour, sprite and hiding
 * calls use them.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Game::GlobalComponent {

/// The icon of an on-screen target mark.
class UIMarkViewBase : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Image> m_Image;
    Engine::Ref<Engine::Gui::CanvasGroup> m_CanvasGroup;

    Engine::Ref<Engine::Gui::Rectangle> Rect();
    Engine::Color IconColor() const;
    void SetIconColor(Engine::Color value);
    void SetIconSprite(Engine::Ref<Engine::Sprite> pic);
    void Hide(bool value);

private:
    // Empty until Rect() fills it, so read it through that method.
    Engine::Ref<Engine::Gui::Rectangle> m_Rect;
};

}  // namespace Game::GlobalComponent
