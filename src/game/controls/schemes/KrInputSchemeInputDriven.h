#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/controls/actions/ContextualAction.h"
#include "game/controls/schemes/KrInputSchemeBase.h"

namespace Motion {
class TrajectoryGenerator;
}

namespace Kr::Scripts {

class ContextualActionProcessor;
class KrCharacter;

/// The base of schemes that a player drives: it gives the hero his actions, and subclasses bind controls to them.
class KrInputSchemeInputDriven : public KrInputSchemeBase {
public:
    using Propagation = ContextualAction::Propagation;
    using TriggeringCondition = ContextualActionTrigger::TriggeringCondition;

    static constexpr const char* ACTION_JUMPIMMEDIATE = "JumpImmediate-Sprint";
    static constexpr const char* ACTION_JUMPDELAYED = "JumpDelayed";
    static constexpr const char* ACTION_CROUCHTOGGLE = "CrouchToggle";
    static constexpr const char* ACTION_STRAFETOGGLE = "StrafeToggle";
    static constexpr const char* ACTION_SPRINTHOLD = "SprintHold";
    static constexpr const char* ACTION_FIRE_HOLD = "FireHold";
    static constexpr const char* ACTION_AIM = "AimToggle";
    static constexpr const char* ACTION_NEXT_WEAPON = "NextWeapon";
    static constexpr const char* ACTION_INTERACTION = "Interaction";
    static constexpr const char* ACTION_RELOAD = "Reload";

    float jumpMaxKeyHoldTimeBeforeJump = 0.35f;  ///< Seconds; with 0 a press jumps at once.
    bool jumpInstantBigJumpWhenSprinting = true;

    void Initialize(Engine::Ref<KrCharacter> hero, Engine::Ref<Motion::TrajectoryGenerator> generator) override;
    void Disable() override;
    void Deactivate() override;
    bool IsInputDriven() const override { return true; }
    Engine::Vec3 GetFinalInputVector(Engine::Vec3 rawVector);

protected:
    using Processor = std::shared_ptr<ContextualActionProcessor>;

    /// The player's controls reach the hero: nothing blocks them and no window holds the game still.
    static bool IsInputFree();
    /// Passes a control's edge of this frame, if it has one, to its processor.
    static void Forward(Processor processor, bool pressed, bool released);

    virtual Propagation NextWeapon_PerformAction(TriggeringCondition trigger);
    virtual Propagation AimToggle_PerformAction(TriggeringCondition trigger);
    virtual Propagation FireHold_PerformAction(TriggeringCondition trigger);
    virtual void CustomUpdate();

    Engine::Ref<Engine::SceneObject> camTransform;
    bool sprintJoystickInputIsPressed = false;
    bool jumpIsBigJump = false;
    bool jumpParkourWantedDuringEndOfEvent = false;
    float jumpParkourWantedDuringEndOfEventTime = -1.0f;
    bool attackHold = false;
    float pendingJump = 0.0f;  ///< Seconds for which a jump still waits for him to turn.

    Processor keyProcessorJumpParkour;
    Processor keyProcessorSprintHold;
    Processor keyProcessorCrouchToggle;
    Processor keyProcessorStrafeToggle;
    Processor keyProcessorFire;
    Processor keyProcessorAim;
    Processor keyProcessorNextWeapon;
    Processor keyProcessorInteractionObject;
    Processor keyProcessorReload;

private:
    bool FetchCamera();
    void ConfigureTrajectoryGenerator();
    void RegisterActions();
    void BuildProcessors();

    bool CanChangeStance() const;
    bool Jump_CanPerformAction(TriggeringCondition trigger);
    Propagation Jump_PerformAction();
    Propagation Interaction_PerformAction();
    /// Degrees between where he faces and where the stick points.
    float AngleToInput() const;
    void UpdateWaitingJumps();
    void UpdateHeldFire();
};

}  // namespace Kr::Scripts
