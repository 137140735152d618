#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/controls/schemes/KrInputSchemeInputDriven.h"

namespace Motion {
class TrajectoryGenerator;
}

namespace Kr::Scripts {

class KrCharacter;

/// The game's own scheme, fed by the remappable input player: touch, keys and mouse.
class KrInputTessil : public KrInputSchemeInputDriven {
public:
    struct ReInputAction {
        int actionID = 0;
        std::string nameAction;
        bool isButton = true;

        bool operator==(const ReInputAction&) const = default;
    };

    std::string TouchXInputMapTo = "Mouse X";
    float sensityLookX = 1.0f;
    float sensityLookY = 1.0f;

    void Initialize(Engine::Ref<KrCharacter> hero, Engine::Ref<Motion::TrajectoryGenerator> generator) override;
    void Deactivate() override;
    float GetInputAxis(const std::string& axisName) override;
    std::string GetSchemeName() const override { return "Tessil"; }
    Engine::Vec3 GetInputVector() override;

private:
    void CustomUpdate() override;
    void CheckInputs();

    struct Binding {
        ReInputAction action;
        Processor processor;
        bool down = false;  ///< Its press reached the processor, and its release has not yet.
    };

    std::vector<Binding> inputCaps;
};

}  // namespace Kr::Scripts
