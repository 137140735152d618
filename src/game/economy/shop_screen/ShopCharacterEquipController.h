/*
 * Declares the shop's version of CharacterEquipController, which adds a listener for the selection
 * and idle animation around the inherited dressing. EquipSkin is overridden so that each change of
 * garment also restarts the animation.
 */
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

namespace Game::Items {
struct EquipEvent;
}

namespace Kr::Scripts {

/// Dresses and poses the shop room's character. Needs a ClipPlayer on or below its object.
class ShopCharacterEquipController : public CharacterEquipController {
public:
    Engine::Ref<Events::ObjectVariable> selectItem;
    std::vector<Engine::Ref<Engine::AnimationClip>> idleClip;
    std::vector<Engine::Ref<Engine::AnimationClip>> idleEquipTop;
    // Either pose list may be empty; the intro is then skipped.
    std::vector<Engine::Ref<Engine::AnimationClip>> idleEquipBottom;

    void SelectItem();
    void EquipSkin(Engine::Ref<GameItemClothes> clothes) override;
    // The index must lie within idleClip.
    Engine::Routine AnimationIdle(int index);
    Engine::Routine AnimationIdleIntro(int clothesType);

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void OnEquip(const Game::Items::EquipEvent& event);
    void StartIdling();
    Engine::Routine PlayClip(Engine::Ref<Engine::AnimationClip> clip);

    // The last garment selected; OnEquip takes it off only when the event names this same item.
    Engine::Ref<GameItemClothes> lastClothes;
    // Fetched again on each enabling; EquipSkin only dresses, without animating, while it is
    // empty.
    Engine::Ref<ClipPlaying::ClipPlayer> clipPlayer;
};

}  // namespace Kr::Scripts
