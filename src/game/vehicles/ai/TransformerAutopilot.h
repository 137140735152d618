#pragma once

#include "game/vehicles/ai/Autopilot.h"

namespace Game::Vehicle {

/// A pursuer that turns into a robot on reaching the hero.
class TransformerAutopilot : public Autopilot {
public:
    void DropPassangers(bool autoFindExitPoint) override;
    void DropedCopKillEvent() override;
    void ChangeDropedCopKillEvent() override;

private:
    Engine::Ref<Engine::SceneObject> transformer;
};

}  // namespace Game::Vehicle
