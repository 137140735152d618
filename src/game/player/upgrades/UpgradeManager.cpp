/*
 * Builds the upgrade screen and spends points on it. Enabling it creates a tab for each group and
 * shows the first; choosing a tab replaces the rows, and the views are then filled from the saved
 * levels. A press on a row's button takes a point, saves the next level, updates the player and
 * redraws.
 */
#include "game/player/upgrades/UpgradeManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/system/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/library/ExtensionMethods.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/player/stats/StatsManager.h"
#include "game/player/stats/UpgradeList.h"
#include "game/player/upgrades/StatGroupButton.h"
#include "game/player/upgrades/StatIconList.h"
#include "game/player/upgrades/StatItemView.h"
#include "game/player/upgrades/UpgradeGroup.h"
#include "game/ui/kit/TabViewController.h"

using namespace Engine;

namespace Game::Character::Stats {

void UpgradeManager::WhenEnabled() {
    Init();
    PlayerInfoManager::Instance()->AddOnValueChangedEvent(PlayerInfoType::UpgradePoints, this,
                                                          &UpgradeManager::OnSPvalueChange);
}

void UpgradeManager::WhenDisabled() {
    // The counters may be gone by the time the screen is disabled.
    if (const auto counters = PlayerInfoManager::Instance()) {
        counters->RemoveOnValueChangedEvent(PlayerInfoType::UpgradePoints, this, &UpgradeManager::OnSPvalueChange);
    }
}

void UpgradeManager::Init() {
    m_PlayerInteractionsManager = PlayerInteractionsManager::Instance();
    m_CurrentGroup = 0;
    if (!m_PlayerInteractionsManager) return;
    InitTabButtons();
    SetGroup(0);
}

void UpgradeManager::InitTabButtons() {
    // Init runs at each enabling, so the old buttons and their observers go first, or the tabs
    // would pile up.
    ExtensionMethods::DestroyChildrens(m_TabButtonHolder);
    m_TabController->Clear();
    for (int index = 0; index < SizeOf(m_StatGroups); ++index) {
        const auto tab = Instantiate(m_StatGroupButtonObject, m_TabButtonHolder);
        tab->SetIcon(m_StatGroups[index]->m_Icon);
        // The index is captured by value, because the loop variable is gone when the click comes.
        tab->m_Button->Clicked.Add(this, [this, index] {
            SetGroup(index);
            PlayClick();
        });
        m_TabController->AddTabObserver(tab->m_Background, tab->Object(), nullptr);
    }
}

void UpgradeManager::SetGroup(int index) {
    m_CurrentGroup = index;
    m_TabController->m_CurrentTab = index;
    CreateView();
    UpdateViews();
}

void UpgradeManager::CreateView() {
    ExtensionMethods::DestroyChildrens(m_ContentHolder);
    // The records refer to the views just destroyed, so they must go as well.
    m_Records.clear();
    // An index outside the groups throws here, as at() checks it.
    for (const StatsList stat : m_StatGroups.at(m_CurrentGroup)->MDetails()) {
        // Stats without a row are skipped, which lets UpdateViews and the click handler use
        // GetStatMas without a null check.
        if (!m_StatList->GetStatMas(stat)) continue;
        const StatIcon look = m_StatDefenition->GetDefinition(stat);
        const auto view = Instantiate(m_StatItemViewObject, m_ContentHolder);
        view->SetIcon(look.Icon());
        view->SetName(Text::ToUpper(look.ShowedName()));
        view->m_RaiseButton->Clicked.Add(this, [this, stat] {
            RaiseStat(*m_StatList->GetStatMas(stat));
            PlayClick();
        });
        m_Records.push_back({view, stat});
    }
}

void UpgradeManager::UpdateViews() {
    for (const auto& [view, stat] : m_Records) {
        const StatsMas& row = *m_StatList->GetStatMas(stat);
        // Level 0 has a value too, so six values give a range of 0 to 5.
        view->SetMaxProgress(SizeOf(row.values) - 1);
        view->SetProgress(StatsManager::GetStat(stat));

        const bool canRaise = CanRaiseStat(row);
        view->SetActivePlus(canRaise);
        view->m_RaiseButton->Interactable = canRaise;
        view->m_RaiseButton->Face->Tint = canRaise ? m_ColorCanRaise : m_ColorCanNotRaise;
    }
}

bool UpgradeManager::CanRaiseStat(const StatsMas& row) const {
    // With six values, level 4 can still be raised and level 5 cannot.
    return StatsManager::GetStat(row.stat) < SizeOf(row.values) - 1 && PlayerInfoManager::UpgradePoints() > 0;
}

void UpgradeManager::RaiseStat(StatsMas& row) {
    // Checked again at the click, so the button's state is not relied on.
    if (!CanRaiseStat(row)) return;
    const int level = StatsManager::GetStat(row.stat);
    PlayerInfoManager::SetUpgradePoints(PlayerInfoManager::UpgradePoints() - 1);
    // The level is saved before the player updates, so that the update can find it. From level 2
    // with 3 points, the result is level 3 with 2 points.
    StatsManager::SaveStat(row.stat, level + 1);
    m_PlayerInteractionsManager->Player()->UpdateStats(true);
    // A redraw set off by the point change would still have shown the old level.
    UpdateViews();
}

void UpgradeManager::OnSPvalueChange(int /*upgradePoints*/) {
    UpdateViews();
}

void UpgradeManager::PlayClick() const {
    if (uiAudioSource) uiAudioSource->Play();
}

}  // namespace Game::Character::Stats
