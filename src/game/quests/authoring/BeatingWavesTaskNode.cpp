/*
 * Makes the runtime task with NewTask and copies the authored wave number onto it, so the task no
 * longer depends on the node for it.
 */
#include "game/quests/authoring/BeatingWavesTaskNode.h"

#include "game/quests/hub/BaseTask.h"
#include "game/quests/tasks/BeatingWavesTask.h"

using Game::GlobalComponent::Qwest::BaseTask;
using Managers::QuestsManager::Tasks::BeatingWavesTask;

namespace Managers::QuestsManager::QwestMaker {

std::shared_ptr<BaseTask> BeatingWavesTaskNode::ToPo() {
    const auto task = NewTask<BeatingWavesTask>();
    task->WaveNumber = waveNumber;
    return task;
}

}  // namespace Managers::QuestsManager::QwestMaker
