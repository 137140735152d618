/*
 * Declares the authoring node that carries a wave number until ToPo makes a task from it.
 */
#pragma once

#include <memory>

#include "game/quests/authoring/TaskNode.h"

namespace Game::GlobalComponent::Qwest {
// Naming the class is enough here, as only a shared pointer to it is returned.
class BaseTask;
}  // namespace Game::GlobalComponent::Qwest

namespace Managers::QuestsManager::QwestMaker {

/// Builds a BeatingWavesTask.
class BeatingWavesTaskNode : public Game::GlobalComponent::Qwest::TaskNode {
public:
    int waveNumber = 0;

    std::shared_ptr<Game::GlobalComponent::Qwest::BaseTask> ToPo() override;
};

}  // namespace Managers::QuestsManager::QwestMaker
