/*
 * Passes a sprite or a tint straight on to the icon image, keeping no copy.
 */
#include "game/economy/levels/GameItemView.h"

#include "engine/ui/Image.h"

using namespace Engine;

namespace Game::UI {

void GameItemView::SetIcon(Ref<Sprite> sprite) {
    m_Icon->Sprite = sprite;
}

void GameItemView::SetIconColor(Color color) {
    m_Icon->Tint = color;
}

}  // namespace Game::UI
