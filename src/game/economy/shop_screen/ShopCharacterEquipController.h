#pragma once

#include <vector>

#include "engine/Forward.h"
#include "game/player/appearance/CharacterEquipController.h"

class GameItemClothes;

namespace ClipPlaying {
class ClipPlayer;
}

namespace Events {
class ObjectVariable;
}

namespace Kr::Scripts {

/// Dresses and poses the shop room's character.
class ShopCharacterEquipController : public CharacterEquipController {
public:
    Engine::Ref<Events::ObjectVariable> selectItem;
    std::vector<Engine::Ref<Engine::AnimationClip>> idleClip;
    std::vector<Engine::Ref<Engine::AnimationClip>> idleEquipTop;
    std::vector<Engine::Ref<Engine::AnimationClip>> idleEquipBottom;

    void SelectItem();
    void EquipSkin(Engine::Ref<GameItemClothes> clothes) override;
    Engine::Routine AnimationIdle(int index);
    Engine::Routine AnimationIdleIntro(int clothesType);

private:
    Engine::Ref<GameItemClothes> lastClothes;
    bool stopCorountine = false;
    Engine::Ref<ClipPlaying::ClipPlayer> clipPlayer;
};

}  // namespace Kr::Scripts
