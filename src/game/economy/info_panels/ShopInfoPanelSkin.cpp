/*
 * Rebuilds the list of stat bars for each item shown. The old bars go first, then each non-zero
 * bonus gets a new bar with the icon, name and limits of its stat definition.
 */
#include "game/economy/info_panels/ShopInfoPanelSkin.h"

#include "engine/core/Log.h"
#include "engine/system/Text.h"
#include "game/economy/info_panels/StatView.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/items/GameItemSkin.h"
#include "game/foundation/library/ExtensionMethods.h"
#include "game/player/upgrades/StatIconList.h"

using namespace Engine;
using Game::Items::GameItem;

namespace Game::Shop {

void ShopInfoPanelSkin::ShowInfo(Ref<GameItem> incItem) {
    ExpandableInfoPanel::ShowInfo(incItem);
    // Cleared before the type check, so an item of another kind does not keep the last item's
    // bars.
    ExtensionMethods::DestroyChildrens(m_StatViewHolder);
    const auto skin = incItem.As<GameItemSkin>();
    if (!skin) {
        Log::Warning("Пытался показать инфо о скине для неизвестного типа предмета.");
        return;
    }
    for (const auto& bonus : skin->StatAttributes) {
        // Only an exact zero is left out; a negative bonus still gets a bar.
        if (bonus.value == 0) continue;
        const auto stat = m_StatDefenitions->GetDefinition(bonus.statType);
        const auto bar = Instantiate(m_StatViewPrefab, m_StatViewHolder);
        bar->SetIcon(stat.Icon());
        bar->SetName(Text::ToUpper(stat.ShowedName()));
        bar->SetSlider(stat.StatMinBonusValue(), stat.StatMaxBonusValue());
        // SetSlider has put the bar at its minimum and this stores the target, so the bar fills
        // over the next frames.
        bar->SetValue(bonus.value);
    }
}

}  // namespace Game::Shop
