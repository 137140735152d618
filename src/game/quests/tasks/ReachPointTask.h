#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/quests/hub/BaseTask.h"

namespace Game::GlobalComponent::Qwest {

class QwestPoint;

/// Go to a place.
class ReachPointTask : public BaseTask {
public:
    Engine::Vec3 PointPosition;
    float AdditionalPointRadius = 0.0f;

    void TaskStart() override;
    void PointReachedEvent(Engine::Vec3 position, std::shared_ptr<BaseTask> task) override;
    using BaseTask::Finished;
    void Finished(bool onSucces) override;

protected:
    /// Moves the quest on once the point is reached.
    virtual void Advance();

private:
    Engine::Ref<QwestPoint> point;
};

}  // namespace Game::GlobalComponent::Qwest
