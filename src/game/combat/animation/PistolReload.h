#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace Kr::Sc {

/// Moves a pistol's magazine into the left hand and back, on the events of the reload clip.
class PistolReload : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> ammoObject;
    Engine::Vec3 posLeftHand;
    Engine::Vec3 rotLeftHand;

    void ReloadStart();
    void PickAmmo();
    void ReturnPistol();

    /// The three steps are called by name from the clips of an animator on this object.
    void WhenClipEvent(const std::string& name, const std::string& argument) override;
    void WhenDisabled() override { ReturnPistol(); }

private:
    Engine::Vec3 cachePos;
    Engine::Vec3 cacheRot;
    Engine::Ref<Engine::SceneObject> cacheParent;
};

}  // namespace Kr::Sc
