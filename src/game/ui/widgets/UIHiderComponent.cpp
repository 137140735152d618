/*
 * Switches a canvas group's alpha between 1 and 0, and its interaction along with it.
 */
#include "game/ui/widgets/UIHiderComponent.h"

#include "engine/ui/CanvasGroup.h"

namespace Game::UI {

using namespace Engine;

void UIHiderComponent::SetVisible(bool value) {
    m_CanvasGroup->Alpha = value ? 1 : 0;
    m_CanvasGroup->Interactable = value;
}

}  // namespace Game::UI
