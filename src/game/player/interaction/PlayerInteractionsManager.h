#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "game/foundation/updates/SlowUpdateProc.h"
#include "game/player/actions/PlayerActionTriggerTypes.h"

namespace Game::Vehicle {
class DrivableVehicle;
}

namespace Kr::Scripts {
class KrCharacter;
}

namespace Game::Character {

struct ChangeCatalogVehicle;

/// The enter button's icon for each kind of vehicle.
struct SpritesForGetInButton {
    Engine::Ref<Engine::Sprite> Car;
    Engine::Ref<Engine::Sprite> Motorbike;
    Engine::Ref<Engine::Sprite> Bicycle;
    Engine::Ref<Engine::Sprite> Tank;
    Engine::Ref<Engine::Sprite> Copter;
    Engine::Ref<Engine::Sprite> Mech;
    Engine::Ref<Engine::Sprite> Boat;
    Engine::Ref<Engine::Sprite> Aircraft;
};

/// Offers the hero nearby vehicles, gets him in and out of them, and teleports him.
class PlayerInteractionsManager : public Engine::Component {
public:
    // Metres per second from which he leaps off instead of stepping out.
    static constexpr float DropFromSpeedCar = 15.0f;
    static constexpr float DropFromSpeedMoto = 7.0f;
    static constexpr float DropFromSpeedFastMoto = 20.0f;

    static constexpr float distanceForDisableGetIn = 6.0f;  ///< Metres.

    // Seconds.
    static constexpr float waitingTimeForVehicleButtons = 5.0f;
    static constexpr float JumpOutFromCarAnimationLenght = 1.05f;
    static constexpr float JumpOutFromMotoAnimationLenght = 0.2f;
    static constexpr float JumpOutFromHelicopterAnimationLenght = 2.7f;
    static constexpr float JumpOutFromAircraftAnimationLenght = 1.05f;
    static constexpr float GetInMotorcycleAnimationLength = 2.0f;

    float MovePlayerToVehicleSpeed = 10.0f;
    float RotatePlayerToVehicleSpeed = 1.0f;
    SpritesForGetInButton GetInSprites;
    Engine::Ref<Engine::Gui::Image> m_EnterButtonIcon;
    Engine::Ref<Engine::Gui::Button> GetInMetroButton;
    float TweakingTic = 0.2f;  ///< The share of the way to the seat covered each frame.
    bool inVehicle = false;    ///< Set from the start of an entry.
    bool sitInVehicle = false;

    static Engine::Ref<PlayerInteractionsManager> Instance();

    Engine::Ref<Kr::Scripts::KrCharacter> Player() const;
    /// On foot the vehicle on offer, else the one entered, driven or just left.
    Engine::Ref<Game::Vehicle::DrivableVehicle> LastDrivableVehicle() const { return _lastDrivableVehicle; }
    void SetLastDrivableVehicle(Engine::Ref<Game::Vehicle::DrivableVehicle> value) { _lastDrivableVehicle = value; }
    /// He is on his way into the seat.
    bool MovePlayerToVehicle() const { return movePlayerToVehicle; }
    void SetMovePlayerToVehicle(bool value) { movePlayerToVehicle = value; }
    Engine::Ref<Engine::SceneObject> GetInVehicleButton() const;
    Engine::Ref<Engine::SceneObject> SkeletonOfCharacter() const { return skeletonOfCharacter; }
    Engine::Ref<Engine::SceneObject> CharacterHips() const { return characterHips; }
    Engine::Ref<Engine::SceneObject> SkeletonInVehicle() const { return skeletonInVehicle; }
    Engine::Ref<Engine::SceneObject> DriverHips() const { return driverHips; }
    bool IsPlayerInMetro() const;
    bool InteractionsAllowed() const;
    bool IsDrivingAVehicle() const;

    void NewNearestVehicle(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle);
    void ClearNearestVehicle();
    void AddObstacle(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle);
    void RemoveObstacles();

    /// Starts the walk to the vehicle on offer.
    void GetIntoVehicle();
    /// Ends a walk that will not seat him, and gives back what the vehicle borrowed for it.
    void AbandonWalkToVehicle();
    bool IsAbleToInteractWithVehicle() const;
    /// Seats him, once he stands at the door.
    void InteractionWithVehicle();
    void InstantEnterVehicle(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle, bool isTransformer = false);

    bool IsReplaceOnRagdollAfterAnimation() const;
    bool IsPossibleGetOut() const;
    void GetOutFromVehicle(bool isRagdoll = false);
    void ProcessGetOut(bool isRagdoll);
    void DieInCar();
    /// Returns the vehicle that he left.
    Engine::Ref<Game::Vehicle::DrivableVehicle> InstantExitVehicle(bool isTransformer = false);

    /// Has him on his feet within the call, for a body that is about to be put away.
    void PutBesideVehicle();
    void ResetGetInOutButtons();
    void SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait);
    void SwitchSkeletons(bool on, bool isAnimatorRebind);
    void MoveCharacterToSitPosition(Engine::Ref<Engine::SceneObject> character, Engine::Ref<Engine::SceneObject> sample,
                                    float tic);
    void TweakingSkeleton(Engine::Ref<Engine::SceneObject> character, Engine::Ref<Engine::SceneObject> sample,
                          float tic);
    void StopTweakingSkeleton();
    /// Returns the hips to his own skeleton, if seating took them out of it.
    void ResetCharacterHipsPlace();

    /// False when there is no hero to move.
    bool TeleportPlayerToPosition(Engine::Vec3 position, Engine::Quat rotation = {});
    bool TeleportPlayerToPosition(Engine::Ref<Engine::SceneObject> target);
    /// Takes him out of the vehicle that he sits in at once, before something moves him far off, and waits until he
    /// is out: moved while seated, he would stay fixed to the vehicle and be swung round with it wherever it went.
    Engine::Routine LeaveVehicleForTeleport();
    /// Follows him into a vehicle or a ragdoll.
    Engine::Vec3 GetPlayerPosition() const;

    void WhenAwake() override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void EachStep() override;
    void EachFrame() override;
    void AfterFrame() override;
    void WhenDisabled() override;

private:
    void ChooseNearestVehicle();
    void OfferVehicle(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle);
    bool IsInReach(const Engine::Ref<Game::Vehicle::DrivableVehicle>& vehicle) const;
    Engine::Routine SettleButtonLater();
    void PullTrigger(CharacterController::PlayerActionTriggerTypes trigger);
    void OnRestart() { inVehicle = false; }
    void OnPaintChosen(const ChangeCatalogVehicle& choice);

    bool CanStartEntry() const;
    void WalkToDoor(std::size_t door);
    void RecordOwnBones(Engine::Ref<Engine::SceneObject> hips);
    void RecordRiderBones();
    void MarkEntered();
    /// When the vehicle he sits in goes back to the pool.
    void LetOffBeforeReturn(Engine::Ref<Engine::SceneObject> vehicle);
    void SwitchRadio(bool on) const;

    void ExitByKind(bool isRagdoll);
    Engine::Ref<Game::Vehicle::DrivableVehicle> ExitAtOnce(bool skipClip);
    void LeaveCar();
    void LeaveMotorbike(bool isRagdoll);
    void LeaveHatch();
    void LeaveFlyer(bool grounded, float jumpLength);
    void StepOut(bool crash = false);
    void FallOutDead();
    void MarkLeft();

    Engine::Routine Teleport(Engine::Vec3 position, Engine::Quat rotation);
    Engine::Routine ReportPosition();

    static inline Engine::Ref<PlayerInteractionsManager> instance;

    Engine::Ref<Game::Vehicle::DrivableVehicle> _lastDrivableVehicle;
    bool movePlayerToVehicle = false;
    Engine::RoutineHandle m_TeleportCoroutine;
    Engine::Ref<Engine::SceneObject> skeletonOfCharacter;
    Engine::Ref<Engine::SceneObject> characterHips;
    Engine::Ref<Engine::SceneObject> skeletonInVehicle;
    Engine::Ref<Engine::SceneObject> driverHips;
    Engine::Ref<Engine::SceneObject> hipsHome;
    Engine::Pose hipsHomePose;
    float tweakTimer = 0.0f;
    float tweakTimeOut = 0.0f;
    bool forceEnter = false;  ///< A driver has to be pulled out first.
    std::vector<Engine::Ref<Game::Vehicle::DrivableVehicle>> vehiclesWithObstacles;
    std::vector<Engine::Ref<Game::Vehicle::DrivableVehicle>> nearestVehicles;
    bool outFromCar = false;
    bool currentStateForGetInButton = false;
    Game::GlobalComponent::SlowUpdateProc slowUpdateProc;
};

}  // namespace Game::Character
