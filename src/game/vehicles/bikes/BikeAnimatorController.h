/*
 * Declares the cyclist's animator driver, whose frame methods do nothing until Init supplies an
 * animator.
 */
#pragma once

#include "engine/core/Component.h"

namespace Game::Vehicle {

class BikeController;

/// Animates the cyclist from what the bicycle does.
class BikeAnimatorController : public Engine::Component {
public:
    // The animator's Speed value at the bike's maxSpeed; half that speed gives 2.
    static constexpr float maxAnimatorSpid = 4;
    static constexpr float tweakingTimeout = 0.3f;

    float TimeToSit = 0;  ///< Seconds.

    virtual void Init(Engine::Ref<Engine::Animator> bikeAnimator);
    virtual void DeInit();

    void EachFrame() override;
    void AfterFrame() override;

private:
    Engine::Routine Sitting();

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<BikeController> bikeController;
    // Latched when mounting starts, not when it ends, so that Sitting starts once per Init.
    bool sit = false;
    bool isTweaking = false;
    float tweakingTimer = 0;
};

}  // namespace Game::Vehicle
