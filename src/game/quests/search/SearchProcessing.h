#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/foundation/updates/SlowUpdateProc.h"
#include "game/quests/search/ISeachProcess.h"

namespace Game::GlobalComponent::Qwest {

/// Drives one search for as long as it exists.
class SearchProcessing : public Engine::Component {
public:
    std::shared_ptr<ISeachProcess> process;

    /// Set `process` first.
    void Init();

    void EachStep() override;
    void WhenDestroyed() override;

private:
    Game::GlobalComponent::SlowUpdateProc updateProcess;
    bool isInit = false;
};

}  // namespace Game::GlobalComponent::Qwest
