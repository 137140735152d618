/*
 * Keeps two sets of references, one to the body in use and one to the player's default body, so
 * that a borrowed body can be swapped in and the default one restored. The public fields follow
 * each swap, while the accessors for the defaults keep their answer. The same component holds the
 * experience record, which is loaded on waking and changed through AddExp.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "game/foundation/save/PlayerData.h"
#include "game/player/progress/AddExpEvent.h"

class PlayerDataVariable;
class PlayerSetuperHelper;
class StuffHelper;

namespace Game::Character::Modes {
class CameraMode;
}

namespace Game::Weapons {
class WeaponController;
}

namespace Game::Character::CharacterController {

class AnimationController;
class HitEntity;
class Player;
class PlayerActionController;

/// Knows which body the player has now and which is his own, and keeps his level and experience.
class PlayerManager : public Engine::Component {
public:
    /// Sets the hero up once he has woken, and before the shop equips him.
    static constexpr int HookOrder = Engine::Order::Default - 5;

    static const Kr::Scripts::PlayerData DefaultData;

    Engine::LayerMask PlayerSignlineMask;  ///< What blocks his line of sight.
    float PlayerSignlineRadius = 50.0f;    ///< Metres.
    // Replaced on each swap, as are the four references after it, so a copy held elsewhere can
    // point to a body that has been left.
    Engine::Ref<CharacterController::Player> Player;
    Engine::Ref<Game::Weapons::WeaponController> WeaponController;
    Engine::Ref<CharacterController::AnimationController> AnimationController;
    Engine::Ref<StuffHelper> CurrentStuffHelper;
    Engine::Ref<PlayerActionController> CurrentActionController;
    Engine::Ref<PlayerDataVariable> playerData;

    static Engine::Ref<PlayerManager> Instance();

    Engine::Ref<CharacterController::Player> DefaulPlayer() const { return defaultPlayer; }
    Engine::Ref<Game::Weapons::WeaponController> DefaultWeaponController() const { return defaultWeaponController; }
    Engine::Ref<CharacterController::AnimationController> DefaulAnimationController() const {
        return defaultAnimationController;
    }
    Engine::Ref<StuffHelper> DefaultStuffHelper() const { return defaultStuffHelper; }
    Engine::Ref<StuffHelper> DefaultRagdollStuffHelper() const { return defaultRagdollStuffHelper; }
    Engine::Ref<PlayerActionController> DefaultActionController() const { return defaultActionController; }
    // Searches for the default body again if no helper is known yet. The result is still null if
    // that body has none.
    Engine::Ref<PlayerSetuperHelper> GetDefaultHelper();

    // Creates the ragdoll of the current body on demand if none is held.
    Engine::Ref<Engine::SceneObject> PlayerRagdoll();
    /// What enemies should aim at: his seat's hit box, his ragdoll or himself.
    Engine::Ref<HitEntity> PlayerAsTarget() const;
    // Compares the Player components, while IsOriginalPlayer compares the scene objects. AdoptBody
    // changes both together.
    bool PlayerIsDefault() const;
    bool IsOriginalPlayer() const;
    bool IsGettingInOrOut() const;
    bool WeaponIsRecharging() const;

    bool OnPlayerSignline(Engine::Ref<Engine::SceneObject> target) const;
    // Uses PlayerSignlineRadius as the maximum distance.
    bool OnPlayerSignline(Engine::Ref<HitEntity> target) const;
    bool OnPlayerSignline(Engine::Ref<HitEntity> target, float maxDistance) const;

    void SetDefualtPlayer();
    void SwitchPlayer(Engine::Ref<Engine::SceneObject> newPlayerPrefab);
    void ResetPlayer();

    // Changes the record and shows a message but does not save; OnAddExp decides on that for gains
    // that come over the bus.
    void AddExp(float exp);
    /// Stores the player record now, for a change that is not experience.
    void SavePlayerData() const;
    // Expects the gain to be in the record already, and tells the listeners of the record on each
    // call.
    void CheckExpLevel();
    float GetNextExp() const;
    static float RoundUp(float value);

    void WhenAwake() override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override;

private:
    void OnAddExp(const AddExpEvent& event);
    void LeaveCurrentBody();
    void AdoptBody(Engine::Ref<Engine::SceneObject> body, Engine::Ref<PlayerSetuperHelper> helper);
    void AnnounceNewBody();

    static inline Engine::Ref<PlayerManager> instance;

    Engine::Ref<Engine::SceneObject> defaultPlayerInstance;
    // Also marks the default body as initialised: once it is set, SetDefualtPlayer does not run
    // the initializer again.
    Engine::Ref<PlayerSetuperHelper> defaultHelper;
    Engine::Ref<Engine::SceneObject> defaultRagdollInstance;
    // Noted at the first switch and not changed by later ones.
    Engine::Ref<Modes::CameraMode> defaulCameraMode;
    Engine::Ref<Engine::SceneObject> currPlayerInstance;
    // The same object as defaultRagdollInstance while the default body is in use, and a separate
    // copy for a borrowed one. LeaveCurrentBody relies on this difference when it decides what to
    // destroy.
    Engine::Ref<Engine::SceneObject> playerRagdollInstance;
    Engine::Ref<CharacterController::Player> defaultPlayer;
    Engine::Ref<Game::Weapons::WeaponController> defaultWeaponController;
    Engine::Ref<CharacterController::AnimationController> defaultAnimationController;
    Engine::Ref<StuffHelper> defaultStuffHelper;
    Engine::Ref<StuffHelper> defaultRagdollStuffHelper;
    Engine::Ref<PlayerActionController> defaultActionController;
};

}  // namespace Game::Character::CharacterController
