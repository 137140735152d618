#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "packages/motion/UserTags.h"

namespace Kr::Sc {

/// A damage trigger that is live while the pose carries a tag.
struct DamageEvent {
    Motion::UserTags tag{};
    Engine::Ref<Engine::SceneObject> damageObject;
};

}  // namespace Kr::Sc
