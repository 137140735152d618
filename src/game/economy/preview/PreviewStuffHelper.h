#pragma once

#include "engine/Forward.h"
#include "game/player/appearance/StuffHelper.h"

/// The preview dummy's mounts, with one more for a weapon.
class PreviewStuffHelper : public StuffHelper {
public:
    Engine::Ref<Engine::SceneObject> PreviewWeaponPlaceholder;
};
