/*
 * Loads the counters from the profile, holds them clamped in memory and writes them back. A change
 * goes through SetInfoValue or ChangeInfoValue to the item; CallChangeEvents then saves it if it
 * has risen enough and raises its event. Two of those events feed further counters, adding gains
 * in gems and money to the received totals. What the save step holds back is written by
 * SaveAllInfoValues on pause, on quitting and when a game or menu scene unloads.
 */
#include "game/player/progress/PlayerInfoManager.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/foundation/save/BaseProfile.h"
#include "game/player/body/PlayerManager.h"
#include "packages/quests/Messages.h"

using namespace Engine;

namespace Game::Character {
namespace {

using InfoItem = PlayerInfoManager::InfoItem;

/// Money and experience trickle in, so they are written only after a rise of this much.
constexpr int LargeSaveStep = 1000;

/// The lifetime totals, which outlast a reset of the profile.
constexpr std::array NotClearedInfo{
    PlayerInfoType::AllReceivedGems,      PlayerInfoType::TotalReceivedMoney,   PlayerInfoType::TotalSpentMoney,
    PlayerInfoType::TotalTimeInGame,      PlayerInfoType::TotalSpentGems,       PlayerInfoType::TotalTimeOnGameScene,
    PlayerInfoType::TotalTimeOnMenuScene, PlayerInfoType::TotalTimeOnShopScene,
};

// The values are start, minimum, maximum, VIP percent and save step. Types without a case get the
// InfoItem defaults: 0 to 1,000,000, one percent, and a save at each rise.
InfoItem ItemDefaultValues(PlayerInfoType type) {
    using Limits = PlayerInfoManager;
    constexpr int Most = Limits::UniversalMaxValue;
    switch (type) {
        case PlayerInfoType::VipLvL:
            return {0, 0, Limits::VipLvLmaxValue, 1, 1};
        case PlayerInfoType::LvL:
            return {1, 1, Limits::LevelMaxValue, 1, 1};
        case PlayerInfoType::Money:
            return {0, 0, Limits::MoneyMaxValue, Limits::MoneyVipMultipler, LargeSaveStep};
        case PlayerInfoType::Experience:
            return {0, 0, Most, Limits::ExpVipMultipler, LargeSaveStep};
        case PlayerInfoType::TotalSpentMoney:
            return {0, -Most, Most, 0, LargeSaveStep};
        case PlayerInfoType::TotalSpentGems:
        case PlayerInfoType::TotalExchangedGems:
            return {0, -Most, Most, 0, 1};
        default:
            return {};
    }
}

// Money is stored under "MoneyPlayerInfo", for instance, so renaming an enum value or changing the
// suffix cuts the link to saved values.
std::string KeyOf(PlayerInfoType type) {
    return EnumName(type) + PlayerInfoManager::SavedInfoSubstring;
}

float VipBonus(float percentPerLevel, int amount) {
    return percentPerLevel * static_cast<float>(PlayerInfoManager::VipLevel()) * static_cast<float>(amount) / 100;
}

bool KeepsTotals(const Scene& scene) {
    return scene.Name() == "Game" || scene.Name() == "Menu";
}

}  // namespace

InfoItem::InfoItem(int start, int min, int max, float vipPercent, int saveAfter)
    : minValue(min),
      maxValue(max),
      vipMultipler(vipPercent),
      changeToSave(saveAfter),
      value(start),
      lastSavedValue(start) {}

void InfoItem::SetValue(int newValue) {
    // Measured before the value is replaced and before clamping; the subtraction in double cannot
    // overflow as one in int could.
    lastValueChange = Math::TruncateToInt(static_cast<double>(newValue) - value);
    value = Math::ClampInt(newValue, minValue, maxValue);
}

void InfoItem::ChangeCurrentValue(int amount, bool useVipMultipler) {
    if (useVipMultipler) amount = Math::TruncateToInt(VipBonus(vipMultipler, amount) + static_cast<float>(amount));
    // The sum is made in 64 bits because money may stand at 2,147,000,000, close to the int limit;
    // clamping then brings it back into range.
    value = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{value} + amount, minValue, maxValue));
    // Holds the amount with its VIP bonus but before clamping: 20 added to 999,995 under a maximum
    // of 1,000,000 leaves 1,000,000 and records 20.
    lastValueChange = amount;
}

bool InfoItem::AvaibleToSave() const {
    // With a step of 1000 and 5000 last saved, 5999 waits and 6000 is written. A fall gives a
    // negative difference and waits for SaveAllInfoValues.
    return std::int64_t{value} - lastSavedValue >= changeToSave;
}

Ref<PlayerInfoManager> PlayerInfoManager::Instance() {
    return instance;
}

void PlayerInfoManager::WhenAwake() {
    if (instance) {
        // A second copy leaves before it can replace the instance or register for scene events.
        Destroy(Object());
        return;
    }
    instance = this;
    Scenes::Loaded().Add(this, [this](Ref<Scene> scene, LoadMode) { OnSceneLoaded(scene); });
    Scenes::Unloaded().Add(this, &PlayerInfoManager::OnSceneUnloaded);
    InitInfoDictionary();
    Object().KeepAcrossScenes();
}

void PlayerInfoManager::WhenPaused(bool paused) {
    if (paused) SaveAllInfoValues();
}

void PlayerInfoManager::WhenQuitting() {
    // Comes before the save, so that counter changes made while the weapons are put away are
    // stored too.
    Shielded(this, "putting the weapons away", [] {
        const auto players = CharacterController::PlayerManager::Instance();
        if (players && players->DefaultWeaponController()) players->DefaultWeaponController()->Deinitialization();
    });
    SaveAllInfoValues();
}

void PlayerInfoManager::OnSceneLoaded(Ref<Scene> scene) {
    if (!KeepsTotals(*scene)) return;
    AddOnValueChangedEvent(PlayerInfoType::Gems, this, &PlayerInfoManager::SaveRecievedGems);
    AddOnValueChangedEvent(PlayerInfoType::Money, this, &PlayerInfoManager::AddReceivedMoney);
}

void PlayerInfoManager::OnSceneUnloaded(Ref<Scene> scene) {
    if (!KeepsTotals(*scene)) return;
    // Drops the listeners of every owner, not just the two added in OnSceneLoaded; they must
    // register again to hear further changes.
    infoEvents.clear();
    SaveAllInfoValues();
}

void PlayerInfoManager::InitInfoDictionary() {
    for (const PlayerInfoType type : EnumValues<PlayerInfoType>()) {
        InfoItem item = ItemDefaultValues(type);
        // The default is the fallback, and SetValue clamps whatever the profile holds. No change
        // event is raised here.
        item.SetValue(BaseProfile::ResolveValue(KeyOf(type), item.Value()));
        InfoItems[type] = item;
    }
}

int PlayerInfoManager::GetInfoValue(PlayerInfoType type) const {
    return InfoItems.at(type).Value();
}

void PlayerInfoManager::SetInfoValue(PlayerInfoType type, int value) {
    if (type == PlayerInfoType::Money && value >= 1) ::Quests::Messages::Send(this, "EarnMoney", "", {value});
    InfoItems.at(type).SetValue(value);
    CallChangeEvents(type);
}

void PlayerInfoManager::ChangeInfoValue(PlayerInfoType type, int amount, bool useVipMultipler) {
    InfoItems.at(type).ChangeCurrentValue(amount, useVipMultipler);
    CallChangeEvents(type);
}

void PlayerInfoManager::CallChangeEvents(PlayerInfoType type) {
    // Saving comes before the listeners run, and they receive the clamped value. A listener may
    // change another counter, as SaveRecievedGems does; changing the same one would raise this
    // event again.
    SaveItemInfoValue(type);
    if (const auto* listeners = Lookup(infoEvents, type)) listeners->Raise(GetInfoValue(type));
}

void PlayerInfoManager::SaveItemInfoValue(PlayerInfoType type) {
    InfoItem& item = InfoItems.at(type);
    if (!item.AvaibleToSave()) return;
    BaseProfile::StoreValue(item.Value(), KeyOf(type));
    item.OnValueSave();
}

int PlayerInfoManager::GetMaxValue(PlayerInfoType type) const {
    return InfoItems.at(type).GetMaxValue();
}

float PlayerInfoManager::GetVipMult(PlayerInfoType type) const {
    return GetVipMult(type, VipLevel());
}

float PlayerInfoManager::GetVipMult(PlayerInfoType type, int vipLevel) const {
    return InfoItems.at(type).GetVipMult() * static_cast<float>(vipLevel);
}

// Experience at VIP level 3 with an amount of 250 gives 20 * 3 * 250 / 100 = 150; fractions are
// dropped.
int PlayerInfoManager::GetVipAmount(PlayerInfoType type, int amount) const {
    return Math::TruncateToInt(VipBonus(InfoItems.at(type).GetVipMult(), amount));
}

void PlayerInfoManager::AddSpendMoney(int amount) {
    ChangeInfoValue(PlayerInfoType::TotalSpentMoney, amount);
}

void PlayerInfoManager::AddSpendGems(int amount) {
    ChangeInfoValue(PlayerInfoType::TotalSpentGems, amount);
}

void PlayerInfoManager::AddExchangedGems(int amount) {
    ChangeInfoValue(PlayerInfoType::TotalExchangedGems, amount);
}

void PlayerInfoManager::SaveRecievedGems() {
    const int change = InfoItems.at(PlayerInfoType::Gems).GetLastValueChange();
    // Spending gives a negative change, which must not lower the lifetime total.
    if (change > 0) ChangeInfoValue(PlayerInfoType::AllReceivedGems, change);
}

void PlayerInfoManager::AddReceivedMoney() {
    const int change = InfoItems.at(PlayerInfoType::Money).GetLastValueChange();
    if (change >= 0) ChangeInfoValue(PlayerInfoType::TotalReceivedMoney, change);
}

void PlayerInfoManager::SaveAllInfoValues() {
    if (instance != this) return;
    for (const auto& [type, item] : InfoItems) BaseProfile::StoreValue(item.Value(), KeyOf(type));
}

void PlayerInfoManager::OnPausePanelOpen() {
    SaveAllInfoValues();
}

void PlayerInfoManager::ClearPlayerInfo() {
    for (const PlayerInfoType type : EnumValues<PlayerInfoType>()) {
        if (!Contains(NotClearedInfo, type)) BaseProfile::ClearValue(KeyOf(type));
    }
    const int gemsEverReceived = BaseProfile::ResolveValue(KeyOf(PlayerInfoType::AllReceivedGems), 0);
    // Makes all gems ever received the new balance: with 120 received and 30 left, the player
    // restarts with 120. The total survives the loop above because it is listed in NotClearedInfo.
    BaseProfile::StoreValue(gemsEverReceived, KeyOf(PlayerInfoType::Gems));
    // Must follow the store, as it rereads the profile. Without an instance only the profile
    // changes, and the next WhenAwake loads it.
    if (instance) instance->InitInfoDictionary();
}

}  // namespace Game::Character
