#pragma once

#include <optional>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/system/DateTime.h"

namespace Game::MiniMap {
class MarkForProperty;
}

namespace Game::Shop {
class ShopInfoRequirementPanel;
}

class GameItemProperty;

/// The map's panel for a property: buying it, collecting its income and travelling to it. It needs a
/// DataMaster and a DateMaster in the scene.
class InteractivePanelContainer : public Engine::Component {
public:
    /// Set when a teleport starts; the black screen clears it.
    static inline bool TeleportState = false;

    Engine::Ref<Engine::Gui::Label> Income;
    Engine::Ref<Engine::Gui::Label> Price;
    Engine::Ref<Engine::Gui::Label> Period;
    Engine::Ref<Engine::Gui::Label> Description;
    Engine::Ref<Engine::Gui::Label> NameProperty;
    Engine::Ref<Engine::Gui::Label> Remaining;
    Engine::Ref<Game::MiniMap::MarkForProperty> CurrentProperty;
    Engine::Ref<Engine::SceneObject> PricePanel;
    Engine::Ref<Engine::SceneObject> CheckedButton;  ///< Collects the income.
    Engine::Ref<Engine::Gui::Button> TeleportButton;
    Engine::Ref<Engine::Animator> InteractivePanelAnimator;
    Engine::Ref<Engine::SceneObject> WaitingPanel;
    Engine::Ref<Engine::Gui::Image> ImageOfProperty;
    Engine::Ref<Game::Shop::ShopInfoRequirementPanel> RequirementPanel;
    Engine::Ref<Engine::Gui::Image> PriceIcon;
    Engine::Ref<Engine::SceneObject> DontHaveMoneyPanel;

    void SetValues(Engine::Ref<GameItemProperty> gameItemProperty, Engine::Ref<Engine::SceneObject> gameobject);
    void CheckedTimeStatus();
    void Buy();
    /// Collects the income.
    void SetMoney();
    void Teleport();
    void SetDefaultValue();
    void CheckSetTrigger();
    void CheckInternet();
    void VipChangeHandler(int value);

    void WhenEnabled() override;
    void EachFrame() override;
    void WhenDisabled() override;

private:
    void ShowRequirement();
    void ShowTimeLeft(Engine::TimeSpan left);
    /// None before the first collection.
    std::optional<Engine::TimeSpan> TimeLeft() const;

    bool _collectStatus = false;
    bool boughtalready = false;
    Engine::Ref<GameItemProperty> lastProperty;
};
