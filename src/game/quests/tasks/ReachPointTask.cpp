/*
 * Puts a pooled marker at the target place and moves the quest on when that marker reports this
 * task as reached. Marker and task refer to each other, so both links are cut when the marker goes
 * back to the pool.
 */
#include "game/quests/tasks/ReachPointTask.h"

#include <utility>

#include "game/foundation/pool/PoolManager.h"
#include "game/quests/hub/BaseTask.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/quests/hub/QwestPoint.h"

using namespace Engine;

namespace Game::GlobalComponent::Qwest {

void ReachPointTask::TaskStart() {
    BaseTask::TaskStart();
    const auto hub = GameEventManager::Instance();
    point = PoolManager::Instance()->GetFromPool(hub->QwestPointPrefab, PointPosition);
    // Runs on each return of the marker. The exchange empties point first and then clears Task on
    // the old marker, so the pooled object does not keep the task alive.
    PoolManager::Instance()->AddBeforeReturnEvent(point, Guarded(this, [this](Ref<SceneObject>) {
                                                      Target = nullptr;
                                                      std::exchange(point, Ref<QwestPoint>())->Task = nullptr;
                                                  }));
    point->Task = shared_from_this();
    Target = point->Object();
    Target->SetParent(hub->Object());
    // The extra radius is added to a scale of one: 0 keeps the marker at 1, and 2 makes it 3.
    Target->SetLocalScale(Vec3::One * (AdditionalPointRadius + 1));
}

void ReachPointTask::PointReachedEvent(Vec3, std::shared_ptr<BaseTask> task) {
    if (task.get() == this) Advance();
}

void ReachPointTask::Finished(bool onSucces) {
    if (point) PoolManager::Instance()->ReturnToPool(point);
    BaseTask::Finished(onSucces);
}

void ReachPointTask::Advance() {
    MoveOn();
}

}  // namespace Game::GlobalComponent::Qwest
