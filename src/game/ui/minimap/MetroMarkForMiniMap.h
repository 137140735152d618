#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/ui/minimap/MarkForMiniMap.h"

namespace Game::GlobalComponent {
class Metro;
}

namespace Game::MiniMap {

/// A station's icon: one tap chooses it as the destination, a second travels there.
class MetroMarkForMiniMap : public MarkForMiniMap {
public:
    static constexpr float ColliderScaleRate = 2.0f;

    Engine::Ref<Game::GlobalComponent::Metro> MainMetro;

    void DrawIcon() override;
    void MarckOnClick() override;

    void Select();
    void SetCurrent();
    void DisableSelected();
    void SetNormalSprite(Engine::Ref<Engine::Sprite> sprite);
    void SetMetroSprite(Engine::Ref<Engine::Sprite> sprite);
};

}  // namespace Game::MiniMap
