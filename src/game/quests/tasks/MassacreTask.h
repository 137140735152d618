#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/quests/hub/BaseTask.h"

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::GlobalComponent::Qwest {

/// Defeat a number of people with a lent weapon.
class MassacreTask : public BaseTask {
public:
    int WeaponItemID = 0;
    int RequiredVictimsCount = 50;
    bool OfferWeapon = false;  ///< Offer it for sale afterwards.
    std::string MarksTypeNPC;
    int MarksCount = 0;

    void TaskStart() override;
    using BaseTask::Finished;
    void Finished(bool onSucces) override;
    std::string TaskStatus() const override;

protected:
    /// Undoes the hostility that the task earned.
    virtual void RestoreRelations();

private:
    void CheckForComplite(Engine::Ref<Game::Character::CharacterController::HitEntity> enemy);
    void LendWeapon();
    void TakeWeaponBack();

    int currVictimsCount = 0;
    int defaultWeaponID = 0;
    int lentSlot = -1;  ///< Where the lent weapon is; -1 for none.
    Engine::Ref<Engine::SceneObject> searchGo;
};

}  // namespace Game::GlobalComponent::Qwest
