#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Random.h"
#include "engine/math/Vec3.h"

namespace Game::Items {
class GameItem;
}  // namespace Game::Items

namespace Game::GlobalComponent::Qwest {

/// Now and then rings the hero with a quest that lends a car or a weapon and then offers it for sale.
class StartSpontaiousQuest : public Engine::Component {
public:
    float probability = 0.0f;        ///< Per period; a negative one means always.
    float timeBeforQuestRun = 0.0f;  ///< Seconds in a period.
    std::vector<Engine::Ref<Engine::SceneObject>> spontaneousQuestBranches;  ///< Each is named after its quest.
    std::vector<Engine::Ref<Game::Items::GameItem>> bunchOfWeaponRewards;
    std::vector<Engine::Ref<Game::Items::GameItem>> bunchOfVehicleRewards;
    float discountValue = 0.3f;  ///< The share of the price that is asked.

    Engine::Ref<Engine::SceneObject> spontaneousQuestBranche;
    Engine::Ref<Game::Items::GameItem> rewardItemCar;
    Engine::Ref<Game::Items::GameItem> rewardItemWeapon;
    Engine::Ref<Engine::SceneObject> questCar;

    /// Throws when there is none.
    static Engine::Ref<StartSpontaiousQuest> Instance();
    /// The offers' own chances, which leave the rest of the game's unchanged.
    static Engine::RandomStream& Dice();
    void RandomiseTheRewards();
    void SummonCar(Engine::Vec3 position);
    void HideTheCar();
    void DeactivateSpontatiousQuestInCaseIfItemIsBought();
    static Engine::Ref<Game::Items::GameItem> takeRandomItemFromArray(
        const std::vector<Engine::Ref<Game::Items::GameItem>>& items);
    static std::vector<Engine::Ref<Game::Items::GameItem>> takeAGameItemArray(
        const std::vector<Engine::Ref<Engine::SceneObject>>& objects);

    void WhenAwake() override;
    void WhenStarted() override;

private:
    static inline Engine::Ref<StartSpontaiousQuest> instance;
    float timerTime = 0.0f;
};

}  // namespace Game::GlobalComponent::Qwest
