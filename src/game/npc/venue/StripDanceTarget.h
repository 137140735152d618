#pragma once

#include "engine/core/Component.h"

namespace Kr::Scripts {

class PoleObject;

/// Names the pole at which the body on this object dances.
class StripDanceTarget : public Engine::Component {
public:
    Engine::Ref<PoleObject> poleObject;
};

}  // namespace Kr::Scripts
