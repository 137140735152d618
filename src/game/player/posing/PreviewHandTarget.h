#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

class PreviewIKHandler;

namespace IKanimations {

/// Marks where the left hand grips a gun in the shop's preview.
class PreviewHandTarget : public Engine::Component {
public:
    Engine::Ref<PreviewIKHandler> IKHandler;
    Engine::Ref<Engine::SceneObject> LeftHandTargetOnPlayer;
    Engine::Ref<Engine::SceneObject> LeftHandHintOnWeapon;
    Engine::Ref<Engine::SceneObject> LeftHandHintOnPlayer;
};

}  // namespace IKanimations
