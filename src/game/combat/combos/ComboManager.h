#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/combat/kinds/WeaponName.h"

namespace Game::Character::CharacterController {
class HitEntity;
class Player;
}  // namespace Game::Character::CharacterController

namespace Game::Weapons {
class WeaponController;
}  // namespace Game::Weapons

/// Counts the hero's kills in quick succession, overall and per weapon, and runs the combo meter.
class ComboManager : public Engine::Component {
public:
    /// A running chain of kills.
    struct ComboInfo {
        Game::Shop::WeaponNameList WeaponNameInList = Game::Shop::NoWeaponName;
        int ComboMultiplier = 0;  ///< Kills in the chain.
        Engine::Ref<Game::Character::CharacterController::HitEntity> LastVictim;
    };
    using ComboDelegate = Engine::Event<const ComboInfo&>;
    class BaseComboEffect;

    bool DebugLog = false;
    float MaxTimeBetweenKills = 3.0f;  ///< Seconds.
    bool AutoCalculateMaxTime = true;  ///< Derive that time from the number of pedestrians.
    float AutoCalculateMult = 1.0f;
    Engine::Ref<Engine::SceneObject> ComboPanel;
    Engine::Ref<Engine::Gui::Label> ComboMeterText;
    Engine::Ref<Engine::Gui::Slider> ComboMeterSlider;
    float ComboMeterUpdateCooldown = 0.01f;  ///< Seconds.
    ComboDelegate OverallComboEvent;
    ComboDelegate WeaponComboEvent;

    static Engine::Ref<ComboManager> Instance();
    const ComboInfo& WeaponComboInfo() const { return weaponComboInfo; }
    const ComboInfo& OverallComboInfo() const { return overallComboInfo; }
    /// Seconds since the last kill.
    float KillingDellay() const;
    float TimeLeft() const;
    /// What the meter calls a weapon: its display name while the hero holds it, else the name of its identity.
    std::string NameOf(Game::Shop::WeaponNameList identity) const;

    void ComboCount(Engine::Ref<Game::Character::CharacterController::HitEntity> enemy);
    void OnPlayerDie(float deathTime);
    void ResetAllCombos();
    void ResetWeaponCombo();
    void ResetOverallCombo();
    void ManageComboMeter();
    void UpdateComboMeter(int comboMult, const std::string& weaponName, bool turnOff = false);

    void HideComboMeter() { UpdateComboMeter(0, {}, true); }

    void WhenStarted() override;
    void EachFrame() override;

private:
    bool HasMeter() const;
    void ShowMeter(bool shown);
    void Reset(ComboInfo& combo);
    Game::Shop::WeaponNameList KilledWith(Engine::Ref<Game::Character::CharacterController::HitEntity> enemy) const;

    static inline Engine::Ref<ComboManager> instance;
    Engine::Ref<Game::Character::CharacterController::Player> player;
    Engine::Ref<Game::Weapons::WeaponController> weaponController;
    Game::Shop::WeaponNameList previousWeapon = Game::Shop::NoWeaponName;
    float maxTimeBetweenKills = 0.0f;
    float previousKillTime = 0.0f;
    float previousComboMeterUpdateTime = 0.0f;
    ComboInfo weaponComboInfo;
    ComboInfo overallComboInfo;
};
