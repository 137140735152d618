#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"

namespace Game::GlobalComponent {

class PseudoDynamicObject;

/// The physics that a family of breakable street props shares.
class PdoConfiguration : public Engine::Asset {
public:
    float BodyMass = 190;
    float StayImpulse = 9000;
    float MaxVelocity = 75;  ///< m/s.

    float MaxSqrVelocity() const { return MaxVelocity * MaxVelocity; }
    void Add(Engine::Ref<PseudoDynamicObject> object);
    void Remove(Engine::Ref<PseudoDynamicObject> object);
    void CallOnFixedUpdate();

private:
    std::vector<Engine::Ref<PseudoDynamicObject>> m_UpdateList;
};

}  // namespace Game::GlobalComponent
