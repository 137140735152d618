#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/combat/kinds/AmmoTypes.h"

namespace Events {
class IntVariable;
}

namespace Kr::Scripts {

/// Shows the icon and ammunition of the held weapon, or of the one picked on the ring.
class SelectWeaponDisplay : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Image> icon;
    Engine::Ref<Engine::Gui::Label> ammoText;
    std::vector<Engine::Ref<Engine::SceneObject>> selectSlots;
    Engine::Ref<Events::IntVariable> selectItem;

    void OnPreviewItem();
    void OnSelectItem(bool preview);
    int GetAmmoCount(Game::Weapons::AmmoTypes ammoType) const;

    void WhenAwake() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void PopText();

    Engine::Ref<Engine::Sprite> defaultSprite;
};

}  // namespace Kr::Scripts
