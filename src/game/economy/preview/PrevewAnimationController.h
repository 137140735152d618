/*
 * Passes the dummy's pose to its animator as a plain integer parameter.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Sets the pose of the preview dummy.
class PrevewAnimationController : public Engine::Component {
public:
    // The values are cast to and from the animator's integer, counting up from None at -1: Idle is
    // 0, Rifle 1, SuperKick 19. Inserting a name in the middle would shift every later pose, so
    // add new ones at the end.
    enum class PreviewAnimType {
        None = -1,
        Idle,
        Rifle,
        Pistol,
        Melee,
        Shotgun,
        Minigun,
        RPG,
        Braslet,
        Body,
        Hands,
        Legs,
        Knife,
        BaseBoll,
        ShowMeThatShit,
        AXE,
        IronFly,
        ShootRope,
        SuperLanding,
        ClimbWalls,
        SuperKick
    };

    static constexpr const char* AnimationStateName = "AnimationType";

    PreviewAnimType animationToPlay = PreviewAnimType::Rifle;

    void SetPreviewAnimation(int animaType);

    void WhenAwake() override;

private:
    Engine::Ref<Engine::Animator> animator;
    PreviewAnimType currenAnimType = PreviewAnimType::Idle;
};
