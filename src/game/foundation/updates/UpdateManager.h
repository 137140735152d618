#pragma once

#include "engine/core/Component.h"
#include "engine/math/Curve.h"

class UpdateContainer;

namespace update {

/// Moves all the units of a container from one frame hook.
class UpdateManager : public Engine::Component {
public:
    Engine::Curve m_Curve;
    Engine::Ref<UpdateContainer> m_container;

    void EachFrame() override;
};

}  // namespace update
