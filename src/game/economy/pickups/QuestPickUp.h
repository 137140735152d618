#pragma once

#include <memory>

#include "game/economy/pickups/PickUp.h"

namespace Game::GlobalComponent::Qwest {
class BaseTask;
enum class QwestPickupType;
}  // namespace Game::GlobalComponent::Qwest

namespace Game::PickUps {

/// A thing that a quest task asks for.
class QuestPickUp : public PickUp {
public:
    static constexpr float QuestItemSpawnY = 1.0f;  ///< Metres above the ground.

    GlobalComponent::Qwest::QwestPickupType type{};
    std::weak_ptr<GlobalComponent::Qwest::BaseTask> RelatedTask;

    void TakePickUp() override;
    void DeInit() { RelatedTask.reset(); }
};

}  // namespace Game::PickUps
