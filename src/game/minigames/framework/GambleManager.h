#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/minigames/framework/GambleState.h"

namespace Code::Game::Gambles {

class Gamble;
class ICombination;
class PayTable;

using GambleMoneyChanged = Engine::Event<int>;
using GambleStateChanged = Engine::Event<GambleState>;

/// Takes the bets and pays the prizes of one casino game.
///
/// The casino's events are static, so only one manager may be enabled at a time: put it under its `MinigameUi`.
class GambleManager : public Engine::Component {
public:
    static inline GambleMoneyChanged OnGambleMoneyChanged;
    static inline GambleStateChanged OnGambleStateChanged;

    Engine::Ref<Engine::SceneObject> MinigameUi;
    Engine::Ref<Gamble> gamble;

    virtual void StartMiniGame();
    virtual void MakeAMove() = 0;
    GambleState GetCurrentGambleState() const { return currentGambleState; }

    void WhenEnabled() override;
    void WhenDisabled() override;

protected:
    virtual Engine::Ref<PayTable> Table() const = 0;
    virtual void OnGambleCombinationDefined(ICombination& combination) = 0;
    /// Provides the live game on opening; here, a copy of `gamble`.
    virtual Engine::Ref<Gamble> AcquireGamble();
    virtual void ReleaseGamble();

    void PayBetAndStart();
    /// A win pays the table's winning row.
    void SetGambleState(GambleState state);

    Engine::Ref<Gamble> GambleInst;

private:
    static void CallEvent(int money) { OnGambleMoneyChanged.Raise(money); }
    void PayPrize();

    int Money = 0;
    GambleState currentGambleState = GambleState::Gambling;
};

}  // namespace Code::Game::Gambles
