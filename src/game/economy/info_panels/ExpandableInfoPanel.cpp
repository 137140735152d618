#include "game/economy/info_panels/ExpandableInfoPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/economy/info_panels/PanelMotion.h"
#include "game/economy/items/GameItem.h"

using namespace Engine;
using Game::Items::GameItem;

namespace Game::Shop {

void ExpandableInfoPanel::ShowInfo(Ref<GameItem> incItem) {
    m_ExpandFullInfo = false;
    ShopInfoPanel::ShowInfo(incItem);
    if (m_Icon) m_Icon->Sprite = incItem->ShopVariables.ItemIcon;
}

void ExpandableInfoPanel::WhenEnabled() {
    m_AnimaitonProgress = 0;
}

void ExpandableInfoPanel::EachFrame() {
    m_AnimaitonProgress = PanelMotion::Advance(m_AnimaitonProgress, m_ExpandFullInfo, m_AnimationSpeed);
    if (m_Arrow)
        m_Arrow->SetLocalRotation(
            Quat::Lerp(Quat::FromEuler(m_ArrowRotationNormal), Quat::FromEuler(m_ArrowRotationExpanded), Openness()));
}

void ExpandableInfoPanel::EaseBar(Ref<Gui::Slider> bar, float target) const {
    PanelMotion::EaseBar(bar, target, m_SliderFillSpeed);
}

}  // namespace Game::Shop
