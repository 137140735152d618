#pragma once

#include <memory>

#include "game/quests/hub/BaseTask.h"

namespace Game::GlobalComponent::Qwest {

class Qwest;

/// Sends the quest round a loop of tasks a number of times.
class CounterTask : public BaseTask {
public:
    int TaskChecksCount = 0;
    std::weak_ptr<BaseTask> ReturnTask;

    void Init(std::shared_ptr<Qwest> qwest) override;
    void TaskStart() override;

private:
    int checkedCount = 0;
};

}  // namespace Game::GlobalComponent::Qwest
