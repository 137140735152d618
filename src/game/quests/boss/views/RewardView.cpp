/*
 * Fills one reward row with an icon, an optional tint and a label.
 */
#include "game/quests/boss/views/RewardView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Game::Mission::UI {

using namespace Engine;

void RewardView::SetIcon(Ref<Sprite> icon) {
    // Leaves the tint alone, so a colour set earlier also applies to the new icon.
    m_Icon->Sprite = icon;
}

void RewardView::SetIcon(Ref<Sprite> icon, Color color) {
    SetIcon(icon);
    m_Icon->Tint = color;
}

void RewardView::SetLabel(const std::string& text) {
    m_Label->Text = text;
}

}  // namespace Game::Mission::UI
