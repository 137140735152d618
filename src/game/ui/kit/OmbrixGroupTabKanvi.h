/*
 * Declares the group that joins tabs and pages by their position in two parallel lists.
 */
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/ui/kit/EventInt.h"

class OmbrixTabKanvi;

/// A row of tabs, each of which opens the page with the same index.
class OmbrixGroupTabKanvi : public Engine::Component {
public:
    std::vector<Engine::Ref<OmbrixTabKanvi>> groupTab;
    std::vector<Engine::Ref<Engine::SceneObject>> groupLayer;
    // Raised with the chosen index, but only when changeTab is called with performAction set.
    EventInt onChooseIndex;
    // While false, neither enabling nor starting opens a page.
    bool AtleastOneTabChoosed = false;
    bool bringToFrontOnSelect = false;
    int defaultTab = 0;
    bool isLockOnEnable = false;
    bool performOnEnable = true;
    bool refreshPageOnEnable = false;

    std::vector<Engine::Ref<OmbrixTabKanvi>>& GroupTab() { return groupTab; }
    std::vector<Engine::Ref<Engine::SceneObject>>& GroupLayer() { return groupLayer; }
    int CurrentTab() const { return currentTab; }
    // Changes the stored number alone; pages and tabs stay as they are until changeTab.
    void SetCurrentTab(int value) { currentTab = value; }

    void changeTab(int index, bool performAction);
    void reloadTabs();

    void WhenEnabled() override;
    void WhenStarted() override;

private:
    int currentTab = 0;
    bool isFirst = true;
};
