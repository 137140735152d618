#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/foundation/collections/BaseListScriptable.h"

namespace Game::GlobalComponent {

/// A station's tracks, and where it was when the player left it.
struct RadioStation {
    std::string Name;
    Engine::Ref<Engine::Sprite> LogoSprite;
    std::vector<Engine::Ref<Engine::AudioClip>> AudioClips;

    int CurrentClipIndex = 0;
    bool StationEnabled = false;  ///< It has played before.
    float LastTime = 0.0f;        ///< On the physics clock.
    float LastClipTime = 0.0f;    ///< Seconds into the clip.
};

/// The radio stations.
class MusicList : public BaseListScriptable<RadioStation> {};

}  // namespace Game::GlobalComponent
