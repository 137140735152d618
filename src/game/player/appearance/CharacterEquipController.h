#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/player/appearance/ClothesType.h"

class GameItemClothes;
namespace Game::Items {
class GameItem;
class GameItemAccessory;
}  // namespace Game::Items
namespace Game::Shop {
class Loadout;
}

namespace Kr::Scripts {

/// Dresses a model. Each part has one renderer for the model's own look and one for a worn item.
class CharacterEquipController : public Engine::Component {
public:
    Engine::Ref<Engine::SkinnedRenderer> defaultBodyRender;
    Engine::Ref<Engine::SkinnedRenderer> defaultBottomRender;
    Engine::Ref<Engine::SkinnedRenderer> defaultHeadRender;
    Engine::Ref<Engine::SkinnedRenderer> bodyRender;
    Engine::Ref<Engine::SkinnedRenderer> bottomRender;
    Engine::Ref<Engine::SkinnedRenderer> headRender;

    /// Puts on the clothes of the current loadout.
    void BackToNormal();
    virtual void EquipSkin(Engine::Ref<GameItemClothes> clothes);
    void UnEquipSkin(Engine::Ref<GameItemClothes> clothes);
    /// Puts on just what `loadout` has on: its clothes, and its accessories on the mounts of the model's
    /// `StuffHelper`. Each part that it leaves bare shows the model's own look.
    void Wear(const Game::Shop::Loadout& loadout);

    virtual void OnLoadoutComplete();
    void WhenEnabled() override;
    void WhenDisabled() override;

protected:
    /// The items the current loadout has on, or none when there is no loadout yet.
    static std::vector<Engine::Ref<Game::Items::GameItem>> ItemsWorn();
    /// Puts the accessory's model on or takes it off, at the placeholder of its first slot.
    void WearAccessory(Engine::Ref<Game::Items::GameItemAccessory> accessory, bool worn);

private:
    struct Part {
        Engine::Ref<Engine::SkinnedRenderer> own;
        Engine::Ref<Engine::SkinnedRenderer> worn;

        void ShowWorn(bool shown) const;
    };

    Part PartFor(ClothesType type) const;
};

}  // namespace Kr::Scripts
