/*
 * Declares a walker whose place on the road map is an ordered pair of points and a line number,
 * from which MovePoint is worked out; swapping the pair reverses the walk.
 */
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/foundation/updates/SlowUpdateProc.h"
#include "game/npc/brains/SimpleHumanoidController.h"

namespace Game::Traffic {
class RoadMap;
class RoadMapPoint;
}  // namespace Game::Traffic

namespace Game::Enemy {

/// Follows the pavements of the baked road map.
class PedestrianHumanoidController : public SimpleHumanoidController {
public:
    static constexpr float StayTimeout = 4.0f;  ///< Seconds.

    void DeInit() override;
    void InitPedestrianPath(Engine::Ref<Traffic::RoadMap> map, std::shared_ptr<Traffic::RoadMapPoint> fromPoint,
                            std::shared_ptr<Traffic::RoadMapPoint> toPoint, int line);
    void RecalcMovePoint();

    // The base version only stores the point; taking a step here is what makes Move() advance the
    // body.
    void MoveToPoint(Engine::Vec3 point) override { WalkTowards(point); }

    void WhenAwake() override;
    void EachStep() override;
    void EachFrame() override;

private:
    void SlowUpdate();

    GlobalComponent::SlowUpdateProc slowUpdateProc;
    std::shared_ptr<Traffic::RoadMapPoint> currentFromPoint;
    std::shared_ptr<Traffic::RoadMapPoint> currentToPoint;
    Engine::Ref<Traffic::RoadMap> m_Map;
    int currentLine = 0;
    // Grows over slow updates while he stands; moving or a fresh MovePoint sets it back to zero.
    float stayingTime = 0.0f;
};

}  // namespace Game::Enemy
