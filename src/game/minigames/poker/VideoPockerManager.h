#pragma once

#include "game/minigames/framework/GambleManager.h"

namespace Code::Game::Gambles::Pocker {

/// Runs video poker: the first move pays the bet and deals, the second draws and settles.
class VideoPockerManager : public GambleManager {
public:
    void MakeAMove() override;

    void WhenEnabled() override;

protected:
    Engine::Ref<PayTable> Table() const override;
    void OnGambleCombinationDefined(ICombination& combination) override;

private:
    enum class Step { Deal, Draw };

    void StartMiniGameProcess() { PayBetAndStart(); }
    void ContinueMiniGameProcess();

    Step step = Step::Deal;
};

}  // namespace Code::Game::Gambles::Pocker
