/*
 * Fades and slides the full-info part by the openness of the base panel, and gives derived panels
 * one way to print an owned count.
 */
#include "game/economy/info_panels/ShopInfoPanelDefault.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/economy/info_panels/PanelMotion.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/shop/ShopManager.h"
#include "game/economy/shop/ShopText.h"
#include "game/foundation/library/TransformExtension.h"

using namespace Engine;
using Game::Items::GameItem;

namespace Game::Shop {

void ShopInfoPanelDefault::WhenEnabled() {
    ExpandableInfoPanel::WhenEnabled();
    // Starts transparent, so the part stays unseen until EachFrame sets its alpha from Openness.
    if (m_FullInfoPanel) m_FullInfoPanel->Alpha = 0;
}

void ShopInfoPanelDefault::EachFrame() {
    ExpandableInfoPanel::EachFrame();
    if (!m_FullInfoPanel) return;
    m_FullInfoPanel->Alpha = Openness();
    // At openness 0.5 the part is half opaque and 25 units aside; at 1 it rests at x = 0.
    TransformExtension::setLocaPosX(m_FullInfoPanel->Object(), (1 - Openness()) * PanelMotion::SlideDistance);
}

void ShopInfoPanelDefault::ShowAmount(Ref<Gui::Label> label, Ref<GameItem> item) {
    ShopText::Show(label,
                   ShopText::Fact("Current amount: ", std::to_string(ShopManager::Instance()->OwnedCount(item))));
}

}  // namespace Game::Shop
