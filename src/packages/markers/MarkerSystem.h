#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "packages/markers/MapProfile.h"
#include "packages/markers/MarkerSettings.h"

namespace Markers {

/// The scene's settings for the map and the indicators.
class MarkerSystem : public Engine::Component {
public:
    MapProfile Profile;
    Engine::Ref<Engine::SceneObject> Player;  ///< The map centres on it, and distances are measured from it.
    Engine::Ref<Engine::Camera> Camera;       ///< Empty is the main camera.
    float Scale = 0.7f;                       ///< Canvas units per map unit.
    float Radius = 250;                       ///< Metres from the player within which markers show on the map.
    bool FullMap = false;                     ///< The map no longer follows the player.

    /// The one in the scene, also before it wakes; empty when there is none.
    static Engine::Ref<MarkerSystem> Instance();

    /// Hides or shows the on-screen indicators of one kind. Their map icons stay.
    void SetIndicatorsHidden(Engine::Ref<MarkerSettings> kind, bool hidden);
    bool AreIndicatorsHidden(Engine::Ref<MarkerSettings> kind) const;

private:
    std::vector<Engine::Ref<MarkerSettings>> hiddenKinds;
};

}  // namespace Markers
