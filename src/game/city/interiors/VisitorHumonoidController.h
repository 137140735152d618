/*
 * Declares the strolling guest, whose route is kept as copies of two points, with one timer for
 * standing still and one for watching.
 */
#pragma once

#include <optional>

#include "game/city/interiors/InterestPoint.h"
#include "game/foundation/updates/SlowUpdateProc.h"
#include "game/npc/brains/SimpleHumanoidController.h"

namespace Game::Enemy {
class BaseNPC;
}  // namespace Game::Enemy

namespace Game::Locations {

class MapOfInterestPoints;

/// A guest who strolls from spot to spot.
class VisitorHumonoidController : public Game::Enemy::SimpleHumanoidController {
public:
    // Must be exceeded, not just reached, before the guest turns back.
    static constexpr float StayTimeout = 4;  ///< Seconds.

    float WalkSpeed = 1.2f;  ///< Metres per second.

    void Init(Engine::Ref<Game::Enemy::BaseNPC> npc) override;
    void DeInit() override;
    void ChooseDestination();
    void RecalcMovePoint();
    void ProceedInterestPoint();
    void NextPoint();

    bool CanMove() const override;
    void MoveToPoint(Engine::Vec3 point) override;

    void WhenAwake() override;
    void EachStep() override;
    void EachFrame() override;

private:
    void SlowUpdate();

    Game::GlobalComponent::SlowUpdateProc slowUpdateProc;
    // The point last left or reached; while it is empty SlowUpdate does nothing.
    std::optional<InterestPoint> currentFromPoint;
    std::optional<InterestPoint> currentToPoint;
    Engine::Ref<MapOfInterestPoints> map;
    // Seconds without moving, reset by a new target or by watching.
    float stayingTime = 0;
    // Seconds of watching left; above zero it forbids walking.
    float watchingTimer = 0;
};

}  // namespace Game::Locations
