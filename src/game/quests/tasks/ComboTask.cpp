/*
 * Follows combo events and moves on when the player's best combo reaches the required length.
 * TaskStart() subscribes to one of two delegates, and Finished() unsubscribes from the same one
 * and hides the meter. In between, each event updates the meter and perhaps the best result.
 */
#include "game/quests/tasks/ComboTask.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "game/combat/kinds/WeaponNameList.h"
#include "game/quests/hub/BaseTask.h"

using namespace Engine;
using Game::Shop::WeaponNameList;

namespace Game::GlobalComponent::Qwest {

void ComboTask::TaskStart() {
    BaseTask::TaskStart();
    maxComboAchieved = 0;
    WatchedCombo().Add(this, &ComboTask::CheckForComplite);
}

void ComboTask::Finished(bool onSucces) {
    BaseTask::Finished(onSucces);
    // WatchedCombo() picks the delegate anew here, so WeaponDependent must not change while the
    // task runs.
    WatchedCombo().RemoveAll(this);
    ComboManager::Instance()->HideComboMeter();
}

std::string ComboTask::TaskStatus() const {
    return fmt::format("{}\nMax combo achieved with {}: X{}/{}", TaskText, EnumName(RequiredWeapon), maxComboAchieved,
                       RequiredComboCount);
}

ComboManager::ComboDelegate& ComboTask::WatchedCombo() const {
    const auto combos = ComboManager::Instance();
    return WeaponDependent ? combos->WeaponComboEvent : combos->OverallComboEvent;
}

void ComboTask::CheckForComplite(const ComboManager::ComboInfo& comboInfo) {
    const auto combos = ComboManager::Instance();
    // A combo with another weapon hides the meter and leaves the best result alone. Any accepts
    // every weapon.
    if (WeaponDependent && RequiredWeapon != WeaponNameList::Any && comboInfo.WeaponNameInList != RequiredWeapon)
        return combos->HideComboMeter();
    combos->UpdateComboMeter(comboInfo.ComboMultiplier, EnumName(comboInfo.WeaponNameInList));
    // Only a new best goes further: after a best of 4, a combo of 3 shows on the meter but changes
    // nothing else.
    if (comboInfo.ComboMultiplier <= maxComboAchieved) return;
    maxComboAchieved = comboInfo.ComboMultiplier;
    if (maxComboAchieved == RequiredComboCount) MoveOn();
}

}  // namespace Game::GlobalComponent::Qwest
