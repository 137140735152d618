#pragma once

#include "game/player/appearance/StuffHelper.h"

class SceneObject;

/// The preview dummy's mounts, with one more for a weapon.
class PreviewStuffHelper : public StuffHelper {
public:
    Engine::Ref<SceneObject> PreviewWeaponPlaceholder;
};
