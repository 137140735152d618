#pragma once

#include "engine/navigation/Navigation.h"
#include "game/vehicles/ai/Autopilot.h"

namespace Kr::Scripts {

/// A pilot who keeps a helicopter hovering near the hero.
class AutopilotCopter : public Game::Vehicle::Autopilot {
public:
    void InitChase(Engine::Ref<Engine::RigidBody> vehicleBody) override;
    void DropPassangers(bool autoFindExitPoint) override;
    void LetHeroTakeOver() override;
    bool KeepsItsCrew() const override { return true; }
    void StandDown() override;

    void EachStep() override {}  ///< It is placed, not driven.
    void EachFrame() override;
    void AfterFrame() override;

private:
    Engine::Routine SlowUpdate();

    Engine::NavFilter navMeshQueryFilter;
    Engine::RoutineHandle following;
};

}  // namespace Kr::Scripts
