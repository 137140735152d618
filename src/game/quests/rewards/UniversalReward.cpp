/*
 * Pays out a quest's reward in up to four independent parts: money or gems, experience, an item
 * and faction relations. GiveReward decides which parts apply and hands the first three to the
 * helpers above it, which also announce them in the game log. Nothing records that a reward was
 * paid, so each call to GiveReward pays again.
 */
#include "game/quests/rewards/UniversalReward.h"

#include "game/combat/ammo/AmmoManager.h"
#include "game/combat/weapons/Weapon.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/items/GameItemWeapon.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/player/body/Player.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/progress/LevelManager.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/player/progress/PlayerInfoType.h"
#include "game/ui/hud/InGameLogManager.h"
#include "game/ui/hud/MessageType.h"

using namespace Engine;
using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;
using Game::Character::CharacterController::PlayerManager;
using Game::Character::Stats::LevelManager;
using Game::Factions::FactionsManager;
using Game::Items::GameItem;
using Game::Items::GameItemWeapon;
using Game::Items::ItemsManager;
using Game::Shop::ShopManager;

namespace Game::GlobalComponent::Qwest {

namespace {

/// "100", or "100 + 10" with a VIP bonus.
std::string AmountText(PlayerInfoType counter, int amount) {
    // Without a VIP level the amount stands alone.
    if (PlayerInfoManager::VipLevel() <= 0) return std::to_string(amount);
    const float percent = PlayerInfoManager::Instance()->GetVipMult(counter);
    // Only the text is built here; the amount paid is not touched. The multiplier is a percentage
    // and the sum is done in floating point, so 10 percent of 15 gives 1.5, not 1.
    return fmt::format("{} + {}", amount, percent * amount / 100);
}

void Announce(MessageType type, const std::string& text) {
    InGameLogManager::Instance()->RegisterNewMessage(type, text);
}

bool IsRobot() {
    return PlayerManager::Instance()->Player->IsTransformer;
}

void GiveMoney(int amount, bool inGems) {
    const std::string text = AmountText(PlayerInfoType::Money, amount);
    // Gems are added straight to the balance, while money goes through ChangeInfoValue.
    if (inGems) {
        Announce(MessageType::Gems, text);
        PlayerInfoManager::SetGems(PlayerInfoManager::Gems() + amount);
    } else {
        // A robot player sees the money under the experience message type; the payment itself is
        // the same.
        Announce(IsRobot() ? MessageType::Experience : MessageType::Money, text);
        PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Money, amount, true);
    }
}

// The inGems flag affects only the extra message for a robot; the experience is added either way.
void GiveExperience(int amount, bool inGems) {
    const std::string text = AmountText(PlayerInfoType::Experience, amount);
    if (IsRobot() && !inGems) Announce(MessageType::Experience, text);
    LevelManager::Instance()->AddExperience(amount, true);
    Announce(MessageType::Experience, text);
}

void GiveItem(Ref<GameItem> item) {
    Announce(MessageType::Item, item->ShopVariables.Name);
    // A weapon that is already owned pays ammunition of its type instead. Ownership is asked only
    // for weapons, so any other item goes through Give even when owned.
    if (const auto weapon = item.As<GameItemWeapon>(); weapon && ShopManager::Instance()->BoughtAlredy(item)) {
        AmmoManager::Instance()->AddAmmo(weapon->Weapon->AmmoType);
    } else {
        ShopManager::Instance()->Give(item);
    }
}

}  // namespace

// Uses the same tests as GiveReward, so the two must change together. A relation entry counts even
// if its change is 0.
bool UniversalReward::IsHaveReward() const {
    return MoneyReward > 0 || ExperienceReward > 0 || ItemsManager::Instance()->GetItem(ItemRewardID) ||
           !RelationRewards.empty();
}

void UniversalReward::GiveReward() const {
    // Zero and negative amounts are skipped, so a reward cannot take money away. With money 500,
    // experience 0 and an unknown item ID, only the 500 is paid.
    if (MoneyReward > 0) GiveMoney(MoneyReward, RewardInGems);
    if (ExperienceReward > 0) GiveExperience(ExperienceReward, RewardInGems);
    if (const auto item = ItemsManager::Instance()->GetItem(ItemRewardID)) GiveItem(item);
    for (const FactionRelationReward& relation : RelationRewards) {
        FactionsManager::Instance()->ChangePlayerRelations(relation.Faction, relation.ChangeRelationValue);
        // Saved after each change, so the relations altered so far are stored before the next one
        // is touched.
        FactionsManager::Instance()->SavePlayerRelations();
    }
}

}  // namespace Game::GlobalComponent::Qwest
