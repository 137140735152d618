#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/npc/venue/AnimationConfig.h"

namespace Kr::Scripts {

/// One seat, and who may sit on it.
struct SitObject {
    bool active = false;
    std::vector<Engine::Ref<Engine::SceneObject>> npcSit;
    Engine::Ref<Engine::SceneObject> sitPoint;  ///< Where the hips go.
    std::vector<AnimationConfig> animations;
};

/// Furniture that seats guests for as long as it is enabled.
class ChairObject : public Engine::Component {
public:
    std::vector<SitObject> sitObjects;

    const std::vector<Engine::Ref<Engine::SceneObject>>& SpawnedHuman() const { return spawnedHuman; }

    void WhenEnabled() override;

    void WhenDisabled() override;
    void WhenQuitting() override { quiting = true; }

private:
    void Seat(const SitObject& seat);
    void StandUp(Engine::Ref<Engine::SceneObject> guest);
    /// A guest who died may be sitting on another chair by the time that this one is cleared.
    void ForgetGuest(Engine::Ref<Engine::SceneObject> guest);

    std::vector<Engine::Ref<Engine::SceneObject>> spawnedHuman;
    bool quiting = false;
};

}  // namespace Kr::Scripts
