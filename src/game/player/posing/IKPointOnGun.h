#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

class ShootinIKHandler;

namespace IKanimations {

/// Marks where the left hand grips a gun in play.
class IKPointOnGun : public Engine::Component {
public:
    Engine::Ref<ShootinIKHandler> IKHandler;
    Engine::Ref<Engine::SceneObject> LeftHandTargetOnPlayer;
    Engine::Ref<Engine::SceneObject> LeftHandHintOnWeapon;
    Engine::Ref<Engine::SceneObject> LeftHandHintOnPlayer;
};

}  // namespace IKanimations
