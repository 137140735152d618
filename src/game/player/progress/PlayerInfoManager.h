/*
 * Gives static access to one persistent set of bounded integer counters. The named getters and
 * setters go through Get and Set to the single instance, so a plain SetMoney also clamps, saves if
 * due and notifies listeners. Each InfoItem knows its bounds, VIP rate and save step, while the
 * manager maps counter types to items and to their events. The instance must have awakened before
 * a counter is read or set this way.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Containers.h"
#include "engine/core/Event.h"
#include "game/player/progress/PlayerInfoType.h"

namespace Game::Character {

/// Keeps the player's saved counters and tells listeners when they change.
class PlayerInfoManager : public Engine::Component {
public:
    /// Nearly everything reads the counters as it wakes.
    static constexpr int HookOrder = Engine::Order::InputLayers + 1000;

    using OnInfoValueChanged = Engine::Event<int>;

    static constexpr int UniversalMaxValue = 1'000'000;
    // Just under the largest 32-bit int, 2,147,483,647.
    static constexpr int MoneyMaxValue = 2'147'000'000;
    // At this level the VIP bonus is 50 percent for money and 100 percent for experience.
    static constexpr int VipLvLmaxValue = 5;
    static constexpr int LevelMaxValue = 50;
    static constexpr float MoneyVipMultipler = 10.0f;  ///< Percent per VIP level.
    static constexpr float ExpVipMultipler = 20.0f;    ///< Percent per VIP level.
    // Appended to the enum name to form the profile key; changing it loses touch with saved
    // values.
    static constexpr const char* SavedInfoSubstring = "PlayerInfo";

    /// One counter, always within its bounds.
    class InfoItem {
    public:
        InfoItem() = default;
        // Both the current and the last saved value begin at `start`, which is not clamped here
        // and so must lie within the bounds.
        InfoItem(int start, int min, int max, float vipPercent, int saveAfter);

        int Value() const { return value; }
        void SetValue(int newValue);
        // Adds `amount`, which may be negative. With the flag set, the bonus for the current VIP
        // level is added to it first.
        void ChangeCurrentValue(int amount, bool useVipMultipler);
        // True once the value has risen by changeToSave since the last OnValueSave.
        bool AvaibleToSave() const;
        // Call it after storing the value, since the next rise is measured from this mark.
        void OnValueSave() { lastSavedValue = value; }
        float GetVipMult() const { return vipMultipler; }
        int GetMaxValue() const { return maxValue; }
        int GetLastValueChange() const { return lastValueChange; }

    private:
        int minValue = 0;
        int maxValue = UniversalMaxValue;
        // Percent per VIP level.
        float vipMultipler = 1.0f;
        int changeToSave = 1;  ///< A rise of this much is written at once.
        int value = 0;
        int lastSavedValue = 0;
        int lastValueChange = 0;
    };

    static Engine::Ref<PlayerInfoManager> Instance();

    static int Money() { return Get(PlayerInfoType::Money); }
    static void SetMoney(int value) { Set(PlayerInfoType::Money, value); }
    static int Gems() { return Get(PlayerInfoType::Gems); }
    static void SetGems(int value) { Set(PlayerInfoType::Gems, value); }
    static int Rewards() { return Get(PlayerInfoType::Reward); }
    static void SetRewards(int value) { Set(PlayerInfoType::Reward, value); }
    static int Experience() { return Get(PlayerInfoType::Experience); }
    static void SetExperience(int value) { Set(PlayerInfoType::Experience, value); }
    static int Level() { return Get(PlayerInfoType::LvL); }
    static void SetLevel(int value) { Set(PlayerInfoType::LvL, value); }
    static int VipLevel() { return Get(PlayerInfoType::VipLvL); }
    static void SetVipLevel(int value) { Set(PlayerInfoType::VipLvL, value); }
    static int UpgradePoints() { return Get(PlayerInfoType::UpgradePoints); }
    static void SetUpgradePoints(int value) { Set(PlayerInfoType::UpgradePoints, value); }
    static int AllRecievedGems() { return Get(PlayerInfoType::AllReceivedGems); }
    static void SetAllRecievedGems(int value) { Set(PlayerInfoType::AllReceivedGems, value); }
    static int TotalReceivedMoney() { return Get(PlayerInfoType::TotalReceivedMoney); }
    static void SetTotalReceivedMoney(int value) { Set(PlayerInfoType::TotalReceivedMoney, value); }
    static int TotalSpentMoney() { return Get(PlayerInfoType::TotalSpentMoney); }
    static void SetTotalSpentMoney(int value) { Set(PlayerInfoType::TotalSpentMoney, value); }
    static int TotalTimeInGame() { return Get(PlayerInfoType::TotalTimeInGame); }
    static void SetTotalTimeInGame(int value) { Set(PlayerInfoType::TotalTimeInGame, value); }
    static int TotalSpentGems() { return Get(PlayerInfoType::TotalSpentGems); }
    static void SetTotalSpentGems(int value) { Set(PlayerInfoType::TotalSpentGems, value); }
    static int TotalExchangedGems() { return Get(PlayerInfoType::TotalExchangedGems); }
    static void SetTotalExchangedGems(int value) { Set(PlayerInfoType::TotalExchangedGems, value); }
    static int TotalTimeOnGameScene() { return Get(PlayerInfoType::TotalTimeOnGameScene); }
    static void SetTotalTimeOnGameScene(int value) { Set(PlayerInfoType::TotalTimeOnGameScene, value); }
    static int TotalTimeOnMenuScene() { return Get(PlayerInfoType::TotalTimeOnMenuScene); }
    static void SetTotalTimeOnMenuScene(int value) { Set(PlayerInfoType::TotalTimeOnMenuScene, value); }
    static int TotalTimeOnShopScene() { return Get(PlayerInfoType::TotalTimeOnShopScene); }
    static void SetTotalTimeOnShopScene(int value) { Set(PlayerInfoType::TotalTimeOnShopScene, value); }

    int GetInfoValue(PlayerInfoType type) const;
    // Clamps, saves if due and notifies; for money of at least 1 it first sends the EarnMoney
    // quest message.
    void SetInfoValue(PlayerInfoType type, int value);
    // Adds `amount`, negative to subtract, then saves if due and notifies, even if clamping left
    // the value as it was.
    void ChangeInfoValue(PlayerInfoType type, int amount, bool useVipMultipler = false);
    int GetMaxValue(PlayerInfoType type) const;
    /// The VIP bonus in percent.
    float GetVipMult(PlayerInfoType type) const;
    // Percent per level times level: experience at VIP level 3 gives 20 * 3 = 60.
    float GetVipMult(PlayerInfoType type, int vipLevel) const;
    /// The bonus alone, without the amount.
    int GetVipAmount(PlayerInfoType type, int amount) const;
    void AddSpendMoney(int amount);
    void AddSpendGems(int amount);
    void AddExchangedGems(int amount);

    /// The listener, a method of `owner` or a lambda, is given the counter's new value.
    template <class Owner, class Listener>
    void AddOnValueChangedEvent(PlayerInfoType type, Owner owner, Listener listener) {
        // The manager clears all listeners when the Game or Menu scene unloads, so an owner that
        // outlives the scene must register again.
        infoEvents[type].Add(owner, listener);
    }
    template <class Owner, class Method>
    void RemoveOnValueChangedEvent(PlayerInfoType type, Owner owner, Method method) {
        infoEvents[type].Remove(owner, method);
    }

    // Reloads every counter from the profile, replacing unsaved changes, and raises no events.
    void InitInfoDictionary();
    // Writes every counter whatever its save step, including those that fell.
    void SaveAllInfoValues();
    void OnPausePanelOpen();
    /// Resets the counters, except for the lifetime totals.
    static void ClearPlayerInfo();

    void WhenAwake() override;
    void WhenPaused(bool paused) override;
    void WhenQuitting() override;

private:
    void CallChangeEvents(PlayerInfoType type);
    void SaveItemInfoValue(PlayerInfoType type);
    void OnSceneLoaded(Engine::Ref<Engine::Scene> scene);
    void OnSceneUnloaded(Engine::Ref<Engine::Scene> scene);
    void SaveRecievedGems();
    void AddReceivedMoney();

    // Set by the first copy to wake; later copies destroy themselves.
    static inline Engine::Ref<PlayerInfoManager> instance;

    static int Get(PlayerInfoType type) { return Instance()->GetInfoValue(type); }
    static void Set(PlayerInfoType type, int value) { Instance()->SetInfoValue(type, value); }

    // Has an entry for each enum value after InitInfoDictionary; the accessors look entries up
    // with at() and add none.
    Engine::OrderedMap<PlayerInfoType, InfoItem> InfoItems;
    // An entry appears on first registration; a counter without one changes without notifying
    // anybody.
    Engine::OrderedMap<PlayerInfoType, OnInfoValueChanged> infoEvents;
};

}  // namespace Game::Character
