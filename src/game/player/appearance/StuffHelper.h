/*
 * Collects the attachment points of one model in a single component. Accessory slots resolve to
 * mounts through GetPlaceholder and mesh slots to renderers through SlotRenderers, so the kind of
 * slot decides which lookup to use.
 */
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/player/appearance/SkinSlot.h"
#include "game/player/appearance/SlotRenderer.h"

// A forward declaration is enough, as the class is used here only inside Ref.
class GameItemClothes;

/// Names the mounts, renderers and bones of a model that items attach to.
class StuffHelper : public Engine::Component {
public:
    // One mount for each accessory slot, in the order of the enum. A new accessory slot needs a
    // field here and a case in GetPlaceholder, or it resolves to nothing.
    Engine::Ref<Engine::SceneObject> HatPlaceholder;
    Engine::Ref<Engine::SceneObject> GlassPlaceholder;
    Engine::Ref<Engine::SceneObject> MaskPlaceholder;
    Engine::Ref<Engine::SceneObject> LeftBraceletPlaceholder;
    Engine::Ref<Engine::SceneObject> RightBraceletPlaceholder;
    Engine::Ref<Engine::SceneObject> LeftHucklePlaceholder;
    Engine::Ref<Engine::SceneObject> RightHucklePlaceholder;
    Engine::Ref<Engine::SceneObject> LeftPalmPlaceholder;
    Engine::Ref<Engine::SceneObject> RightPalmPlaceholder;
    Engine::Ref<Engine::SceneObject> LeftToePlaceholder;
    Engine::Ref<Engine::SceneObject> RightToePlaceholder;

    SlotRenderer SlotRenderers;
    std::vector<Engine::Ref<GameItemClothes>> DefaultClotheses;

    Engine::Ref<Engine::SceneObject> LeftUpperArm;
    Engine::Ref<Engine::SceneObject> LeftForeArm;
    Engine::Ref<Engine::SceneObject> RightUpperArm;
    Engine::Ref<Engine::SceneObject> RightForeArm;
    Engine::Ref<Engine::SceneObject> Spine;
    Engine::Ref<Engine::SceneObject> Chest;

    /// Empty for a slot that is not an accessory's.
    Engine::Ref<Engine::SceneObject> GetPlaceholder(Game::Items::SkinSlot slot) const;
};
