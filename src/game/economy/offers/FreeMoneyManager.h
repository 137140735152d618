/*
 * Declares a button whose press and slow tick can be overridden. An override of WhenAwake has to
 * call this one, which sets up the timer.
 */
#pragma once

#include "engine/core/Component.h"
#include "game/foundation/updates/SlowUpdateProc.h"

namespace Game::GlobalComponent {

/// A button that gives a few gems.
class FreeMoneyManager : public Engine::Component {
public:
    bool ByGems = false;
    Engine::Ref<Engine::SceneObject> MoneyButton;

    virtual void ButtonClick();

    void WhenAwake() override;
    void EachStep() override;

protected:
    virtual void SlowUpdate() {}

private:
    SlowUpdateProc slowUpdateProc;
};

}  // namespace Game::GlobalComponent
