/*
 * Wraps the image, canvas group and rectangle of a mark, so that other code can recolour, swap or
 * hide the icon through one object.
 */
#include "game/ui/marks/UIMarkViewBase.h"

#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rectangle.h"

namespace Game::GlobalComponent {

using namespace Engine;

Ref<Gui::Rectangle> UIMarkViewBase::Rect() {
    // Looked up on first use and kept for later calls.
    if (!m_Rect) m_Rect = Gui::Rectangle::Of(Object());
    return m_Rect;
}

Color UIMarkViewBase::IconColor() const {
    return m_Image->Tint;
}

void UIMarkViewBase::SetIconColor(Color value) {
    m_Image->Tint = value;
}

void UIMarkViewBase::SetIconSprite(Ref<Sprite> pic) {
    m_Image->Sprite = pic;
}

void UIMarkViewBase::Hide(bool value) {
    // Changing alpha leaves the object active.
    m_CanvasGroup->Alpha = value ? 0 : 1;
}

}  // namespace Game::GlobalComponent
