/*
 * Declares a task whose settings choose between combos counted per weapon and combos counted
 * overall.
 */
#pragma once

#include <string>

#include "game/combat/combos/ComboManager.h"
#include "game/combat/kinds/WeaponName.h"
#include "game/quests/hub/BaseTask.h"

namespace Game::GlobalComponent::Qwest {

/// Build a combo of a given length.
class ComboTask : public BaseTask {
public:
    bool WeaponDependent = true;
    // Compared with the combo's weapon only if WeaponDependent is set.
    Game::Shop::WeaponNameList RequiredWeapon = Game::Shop::AnyWeaponName;
    int RequiredComboCount = 10;

    void TaskStart() override;
    using BaseTask::Finished;
    void Finished(bool onSucces) override;
    std::string TaskStatus() const override;

private:
    // Shared by subscribing and unsubscribing, so both reach the same delegate.
    ComboManager::ComboDelegate& WatchedCombo() const;
    void CheckForComplite(const ComboManager::ComboInfo& comboInfo);

    // Best multiplier since the task started.
    int maxComboAchieved = 0;
};

}  // namespace Game::GlobalComponent::Qwest
