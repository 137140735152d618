/*
 * Fades in a notice of the level or VIP level that the player lacks for an item.
 * ShowItemRequirement decides what is missing and sets the state; EachFrame moves the progress
 * towards that state and derives alpha, pointer blocking and position from it.
 */
#include "game/economy/info_panels/ShopInfoRequirementPanel.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/economy/info_panels/PanelMotion.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/shop/ShopManager.h"
#include "game/foundation/library/TransformExtension.h"
#include "game/player/progress/PlayerInfoManager.h"

using namespace Engine;
using Game::Character::PlayerInfoManager;
using Game::Items::GameItem;

namespace Game::Shop {

void ShopInfoRequirementPanel::ShowItemRequirement(Ref<GameItem> item, bool isAvailable) {
    const auto& terms = item->ShopVariables;
    vipLow = !isAvailable && PlayerInfoManager::VipLevel() < terms.VipLvl;
    levelLow = !isAvailable && PlayerInfoManager::Level() < terms.playerLvl;
    // An item that is unavailable for some other reason also hides the panel.
    m_State = vipLow || levelLow ? AnimationState::SHOW : AnimationState::HIDE;
    // The texts and objects stay as they are, so the notice fades out with its last content.
    if (isAvailable) return;

    if (vipLow) m_VIPText->Text = "VIP - " + std::to_string(terms.VipLvl);
    if (levelLow) m_LvlText->Text = "LVL - " + std::to_string(terms.playerLvl);
    m_VIPObject->SetActive(vipLow);
    m_LvlObject->SetActive(levelLow);
    // The separator stands between two notices, so one alone does without it.
    m_SeparatorObject->SetActive(vipLow && levelLow);
}

void ShopInfoRequirementPanel::JumpToVIP() {
    ShopManager::Instance()->ActivateVipPanel(true);
}

void ShopInfoRequirementPanel::JumpToExp() {
    ShopManager::Instance()->ActivateLevelPanel(true);
}

void ShopInfoRequirementPanel::WhenEnabled() {
    // The state is kept, so a panel still set to SHOW fades in again from the start.
    m_AnimaitonProgress = 0;
}

void ShopInfoRequirementPanel::EachFrame() {
    m_AnimaitonProgress = PanelMotion::Advance(m_AnimaitonProgress, m_State == AnimationState::SHOW, m_AnimationSpeed);
    const float shown = m_AlphaCurve.Evaluate(m_AnimaitonProgress);
    m_CanvasPanel->Alpha = shown;
    // Takes the pointer while even slightly visible, and lets it through once fully faded.
    m_CanvasPanel->BlocksPointer = shown > 0;
    // At a curve value of 0.2 the panel is 40 units off its place.
    TransformExtension::setLocaPosY(m_Panel, (1 - shown) * PanelMotion::SlideDistance);
}

}  // namespace Game::Shop
