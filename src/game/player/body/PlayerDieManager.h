/*
 * Holds the settings, events and state for handling the player's death. OnPlayerDie opens a death
 * and RestartClick closes it, and a private flag stays set between the two so that one death is
 * announced once. The cause is worked out at the restart, from dieInCar first and the player's
 * last damage type second.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/economy/achievements/DethType.h"
#include "game/player/damage/DamageType.h"

class MenuPanelManager;

namespace Game::Events {
class GameEvent;
}

namespace Game::Character::CharacterController {

class Player;

/// Takes the player from his death to his restart.
class PlayerDieManager : public Engine::Component {
public:
    using PlayerDied = Engine::Event<float>;
    using PlayerResurrect = Engine::Event<float>;

    struct UILinks {
        Engine::Ref<MenuPanelManager> MenuManager;
        Engine::Ref<Engine::Animator> DeadPanel;
        Engine::Ref<Engine::Gui::Image> BlackScreen;
        Engine::Ref<Engine::Gui::Label> DeadMessageText;
    };

    /// The ragdoll that a death by one kind of damage leaves behind.
    struct RagdolChanger {
        DamageType LastHitDamageType = DamageType::Instant;
        Engine::Ref<Engine::SceneObject> ChangedRagdoll;
    };

    struct RessurectInfo {
        Engine::Ref<Engine::SceneObject> RessurectTransform;
        int RessurectCost = 0;
        bool WeaponLost = false;
    };

    // Carries the main character from the global variables, while PlayerReviveEvent carries the
    // current Player of PlayerManager, so the two need not name the same body.
    struct PlayerDieEvent {
        Engine::Ref<Player> player;
    };

    struct PlayerReviveEvent {
        Engine::Ref<Player> player;
    };

    static constexpr float DeadEventDelay = 2.0f;       ///< Seconds.
    static constexpr float ClearAroundRadius = 160.0f;  ///< Metres.

    UILinks Links;
    float BlackScreenLevel = 0.0f;
    float FadeSpeed = 0.1f;
    std::string DeadMessage;
    float TextTypingDelay = 0.2f;  ///< Seconds.
    float WaitingTime = 1.0f;      ///< Real seconds of slow motion after a death.
    bool LostWeaponAfterDead = true;
    int HospitalRessurectCost = 500;
    Engine::Ref<Engine::SceneObject> HospitalRessurectPoint;
    int PoliceRessurectCost = 1000;
    Engine::Ref<Engine::SceneObject> PoliceRessurectPoint;
    std::vector<Engine::Ref<Engine::SceneObject>> Ports;
    // Used up at the restart: it makes the cause a car accident and then drops back to false.
    bool dieInCar = false;
    std::vector<RagdolChanger> RagdolChangers;
    PlayerDied PlayerDiedEvent;                             ///< Carries the game time.
    PlayerResurrect PlayerResurrectEvent;                   ///< Carries the game time.
    // May be left unset; the restart then skips it.
    Engine::Ref<Game::Events::GameEvent> OnPlayerDieEvent;  ///< Raised at the restart.

    static Engine::Ref<PlayerDieManager> Instance();

    void OnPlayerDie();
    void RestartClick();
    Engine::Ref<Engine::SceneObject> GetSpecificRagdoll(DamageType lastDamageType) const;

    void WhenAwake() override;

private:
    Engine::Routine DeathSequence();
    DethType TakeCauseOfDeath();

    // Set when the component wakes, or by a search of the scenes if it is asked for earlier.
    static inline Engine::Ref<PlayerDieManager> instance;

    bool deadEventTriggered = false;
    // The restart clears only the point in it and leaves the cost and the weapon flag as they
    // were.
    RessurectInfo currentRessurectInfo;
};

}  // namespace Game::Character::CharacterController
