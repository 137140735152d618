/*
 * Runs one quest as a chain of tasks. Init prepares them all and starts the first, MoveToTask
 * steps along the chain, and a null task leads to Complete, which reports to the hub. The quest
 * must be owned by a shared_ptr, because it hands itself out through shared_from_this.
 */
#include "game/quests/hub/Qwest.h"

#include "engine/core/Containers.h"
#include "game/foundation/save/BaseProfile.h"
#include "game/quests/dialog/DialogManager.h"
#include "game/quests/hub/BaseTask.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/quests/views/QwestCompleteViewController.h"
#include "game/quests/views/QwestTimerManager.h"
#include "game/ui/hud/InGameLogManager.h"
#include "game/ui/hud/MessageType.h"
#include "game/ui/menus/UIGame.h"

using namespace Engine;
using Game::DialogSystem::DialogManager;
using Game::UI::UIGame;

namespace Game::GlobalComponent::Qwest {

Qwest::Qwest(std::vector<std::shared_ptr<BaseTask>> tasks) : TasksList(std::move(tasks)) {
    if (!TasksList.empty()) currentTask = TasksList.front();
}

void Qwest::Init() {
    StartSelectedDialog(StartDialog);
    // All tasks are initialised before the first one starts, as that start may already move the
    // quest on.
    for (const auto& task : TasksList) task->Init(shared_from_this());
    if (IsTimeQwest()) QwestTimerManager::Instance()->StartCountdown(TimerValue, shared_from_this());
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::QuestStart, QwestTitle);
    // Throws std::out_of_range if the quest has no tasks.
    currentTask = TasksList.at(0);
    currentTask->TaskStart();

    // A negative count means not loaded yet. A stored 4 is read once and saved as 5.
    if (totalStartCount < 0) totalStartCount = BaseProfile::ResolveValue(TotalStartCountSaveKey(), 0);
    BaseProfile::StoreValue(++totalStartCount, TotalStartCountSaveKey());
}

void Qwest::MoveToTask(std::shared_ptr<BaseTask> task) {
    currentTask->Finished();
    if (!task) return Complete();

    currentTask = task;
    if (IsTimeQwest() && task->AdditionalTimer > 0) {
        QwestTimerManager::Instance()->AddAdditionalTime(task->AdditionalTimer);
        QwestTimerManager::AnnounceAddedTime(task->AdditionalTimer);
    }
    // The task starts before the arrow is refreshed, so the arrow reads the target as the started
    // task reports it.
    task->TaskStart();
    GameEventManager::Instance()->RefreshQwestArrow();
}

void Qwest::Complete() {
    StartSelectedDialog(EndDialog);
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::QuestFinished, QwestTitle);
    Rewards.GiveReward();
    if (ShowQwestCompletePanel) UIGame::Instance()->questCompleteUI->Show(Rewards);
    GameEventManager::Instance()->QwestResolved(shared_from_this());
}

void Qwest::StartSelectedDialog(const std::string& dialog) {
    // A dialog no longer than the minimum counts as none.
    if (SizeOf(dialog) > MinCharDialogLength) DialogManager::Instance()->StartDialog(dialog);
}

Ref<SceneObject> Qwest::GetQwestTarget() const {
    return currentTask ? currentTask->TaskTarget() : nullptr;
}

std::string Qwest::GetQwestStatus() const {
    return QwestTitle + ": " + currentTask->TaskStatus();
}

std::string Qwest::TotalStartCountSaveKey() const {
    return "totalStartCount" + std::to_string(AnaltyicsIdentificator);
}

}  // namespace Game::GlobalComponent::Qwest
