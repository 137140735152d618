/*
 * Holds the weapon panel's widgets and the two values that its bars ease towards. ShowInfo sets
 * those values and EachFrame uses them.
 */
#pragma once

#include "engine/Forward.h"
#include "game/combat/kinds/AmmoTypes.h"
#include "game/economy/info_panels/ExpandableInfoPanel.h"

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {

/// Shows a weapon's damage, rate and ammunition.
class ShopInfoPanelWeapons : public ExpandableInfoPanel {
public:
    Engine::Ref<Engine::Gui::Slider> DamageSlider;
    Engine::Ref<Engine::Gui::Slider> AttackSpeedSlider;
    Engine::Ref<Engine::Gui::Label> reloadText;
    Engine::Ref<Engine::Gui::Label> damageText;
    Engine::Ref<Engine::Gui::Label> DefenceIgnorenceText;
    Engine::Ref<Engine::Gui::Label> DamageTypeText;
    // May be left empty, in which case ShowAmmunition is not called and the ammunition widgets
    // below are not touched.
    Engine::Ref<Engine::SceneObject> AmmoTypeContainer;
    Engine::Ref<Engine::Gui::Label> AmmoTypeText;
    Engine::Ref<Engine::Gui::Image> m_AmmoIcon;
    Engine::Ref<Engine::SceneObject> m_AmmoCount;
    Engine::Ref<Engine::Gui::Label> m_AmmoCountLabel;

    void ShowInfo(Engine::Ref<Items::GameItem> incItem) override;

    void EachFrame() override;

private:
    void ShowAmmunition(Weapons::AmmoTypes type);

    // Bar targets, not present positions. Damage is already capped at GameItemWeapon::maxDamage.
    float damage = 0.0f;
    float attackSpeed = 0.0f;
};

}  // namespace Game::Shop
