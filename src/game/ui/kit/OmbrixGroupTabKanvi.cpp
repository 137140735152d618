/*
 * Keeps pages and tabs in step with one chosen index. A click arrives from a tab's performClick
 * and ends in changeTab, which relies on the index and parent that reloadTabs writes into each
 * tab.
 */
#include "game/ui/kit/OmbrixGroupTabKanvi.h"

#include "engine/core/Containers.h"
#include "game/ui/kit/OmbrixTabKanvi.h"
#include "game/ui/kit/UIElement.h"

using namespace Engine;
using OmbrixEngine::UI::UIElement;

namespace {

void ShowPage(Ref<SceneObject> page, bool shown) {
    if (!page) return;
    const auto panel = page->GetComponent<UIElement>();
    // A panel on an inactive page is not asked to close; the page is just set inactive.
    if (panel && (shown || page->IsActive())) {
        panel->ToggleValue(shown);
    } else {
        page->SetActive(shown);
    }
}

}  // namespace

void OmbrixGroupTabKanvi::changeTab(int index, bool performAction) {
    // Listeners run before currentTab changes, so CurrentTab() still gives them the previous
    // index.
    if (performAction) onChooseIndex.Raise(index);
    currentTab = index;

    // An index outside the list closes every page.
    for (int page = 0; page < SizeOf(groupLayer); ++page) {
        if (page != index) ShowPage(groupLayer[page], false);
    }
    if (index >= 0 && index < SizeOf(groupLayer)) ShowPage(groupLayer[index], true);

    for (int tab = 0; tab < SizeOf(groupTab); ++tab) {
        groupTab[tab]->SetPressed(tab == index);
        if (tab == index && bringToFrontOnSelect) groupTab[tab]->Object().SetSiblingIndex(-1);
    }
}

void OmbrixGroupTabKanvi::reloadTabs() {
    for (int index = 0; index < SizeOf(groupTab); ++index) {
        groupTab[index]->SetIndex(index);
        groupTab[index]->parentTab = this;
    }
}

void OmbrixGroupTabKanvi::WhenEnabled() {
    reloadTabs();
    if (AtleastOneTabChoosed) {
        // The first enable leaves the opening to WhenStarted, which uses defaultTab and clears
        // isFirst.
        if (!isFirst && !isLockOnEnable && (currentTab == 0 || refreshPageOnEnable)) changeTab(0, performOnEnable);
    } else if (refreshPageOnEnable) {
        for (const auto& tab : groupTab) tab->SetPressed(false);
    }
}

void OmbrixGroupTabKanvi::WhenStarted() {
    isFirst = false;
    reloadTabs();
    if (currentTab == 0 && AtleastOneTabChoosed) changeTab(defaultTab, performOnEnable);
}
