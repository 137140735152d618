#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/controls/schemes/KrInputSchemeInputDriven.h"

namespace Motion {
class TrajectoryGenerator;
}

namespace Kr::Scripts {

class KrCharacter;

/// A scheme that binds nothing, so that the hero stands still.
class KrInputScheme_InputSystem : public KrInputSchemeInputDriven {
public:
    void Initialize(Engine::Ref<KrCharacter>, Engine::Ref<Motion::TrajectoryGenerator>) override {}
    void Deactivate() override {}
    std::string GetSchemeName() const override { return "InputSystem"; }
    Engine::Vec3 GetInputVector() override { return {}; }
};

}  // namespace Kr::Scripts
