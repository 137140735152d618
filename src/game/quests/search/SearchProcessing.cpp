/*
 * Init() prepares the search and sets up its periodic refresh, each step advances that timer, and
 * destruction releases the search, though only if Init() ever ran.
 */
#include "game/quests/search/SearchProcessing.h"

#include "game/foundation/updates/SlowUpdateProc.h"

namespace Game::GlobalComponent::Qwest {

void SearchProcessing::Init() {
    constexpr float RefreshPeriod = 0.3f;  // Seconds.
    isInit = true;
    process->Initialize();
    updateProcess = SlowUpdateProc([this] { process->Processing(); }, RefreshPeriod);
}

void SearchProcessing::EachStep() {
    if (isInit) updateProcess.ProceedOnFixedUpdate();
}

void SearchProcessing::WhenDestroyed() {
    if (isInit) process->Release();
}

}  // namespace Game::GlobalComponent::Qwest
