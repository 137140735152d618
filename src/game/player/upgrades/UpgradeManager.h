/*
 * Declares the screen that joins the stat table, the stat looks and the player's points. The
 * groups, lists, templates and holders are set from outside, while the records and the current
 * group follow the tab in view.
 */
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "game/player/stats/StatsList.h"

class TabViewController;

namespace Game::Character {
class PlayerInteractionsManager;
}

namespace Game::Character::Stats {

class StatGroupButton;
class StatIconList;
class StatItemView;
struct StatsMas;
class UpgradeGroup;
class UpgradeList;

/// The screen on which upgrade points are spent.
class UpgradeManager : public Engine::Component {
public:
    Engine::Color m_ColorCanRaise;
    Engine::Color m_ColorCanNotRaise;
    // The position in this list is the tab's index.
    std::vector<Engine::Ref<UpgradeGroup>> m_StatGroups;
    Engine::Ref<StatIconList> m_StatDefenition;
    // Supplies the values and so the highest level; the level reached is read from the profile.
    Engine::Ref<UpgradeList> m_StatList;
    Engine::Ref<TabViewController> m_TabController;
    Engine::Ref<StatGroupButton> m_StatGroupButtonObject;  ///< Template.
    Engine::Ref<StatItemView> m_StatItemViewObject;        ///< Template.
    Engine::Ref<Engine::SceneObject> m_TabButtonHolder;
    Engine::Ref<Engine::SceneObject> m_ContentHolder;
    Engine::Ref<Engine::AudioSource> uiAudioSource;

    void Init();
    void InitTabButtons();
    void SetGroup(int index);
    void CreateView();
    void UpdateViews();
    // False at the highest level or without points.
    bool CanRaiseStat(const StatsMas& row) const;
    void RaiseStat(StatsMas& row);
    void OnSPvalueChange(int upgradePoints);

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void PlayClick() const;

    struct Record {
        Engine::Ref<StatItemView> view;
        StatsList stat = StatsList::none;
    };

    // Set by Init; while it is null, Init builds neither tabs nor rows.
    Engine::Ref<PlayerInteractionsManager> m_PlayerInteractionsManager;
    // One entry for each row in view, rebuilt by CreateView.
    std::vector<Record> m_Records;
    int m_CurrentGroup = 0;
};

}  // namespace Game::Character::Stats
