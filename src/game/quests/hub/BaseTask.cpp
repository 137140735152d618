/*
 * Gives a quest step its default dialogues and its ways on to the next step, back or to failure,
 * which all go through the quest that owns it.
 */
#include "game/quests/hub/BaseTask.h"

#include "game/quests/hub/GameEventManager.h"
#include "game/quests/hub/Qwest.h"

namespace Game::GlobalComponent::Qwest {

void BaseTask::TaskStart() {
    if (!GameEventManager::Instance()->MassacreTaskActive) StartDialog(DialogData);
}

void BaseTask::Finished(bool onSucces) {
    if (onSucces) StartDialog(EndDialogData);
    Target = nullptr;
}

void BaseTask::StartDialog(const std::string& dialog) {
    Qwest::StartSelectedDialog(dialog);
}

// The quest must still be alive here. A missing next step is passed on as null.
void BaseTask::MoveOn() {
    CurrentQwest.lock()->MoveToTask(NextTask.lock());
}

void BaseTask::FallBack() {
    if (const auto previous = PrevTask.lock()) {
        CurrentQwest.lock()->MoveToTask(previous);
    } else {
        FailQwest();
    }
}

void BaseTask::FailQwest() {
    GameEventManager::Instance()->QwestFailed(CurrentQwest.lock());
}

}  // namespace Game::GlobalComponent::Qwest
