/*
 * Checks buying, wearing, sales and currency exchange against a small catalogue made for each
 * test. Items are children of the catalogue's object, and the tests that use a ShopManager add
 * their items before spawning it. Results are read from the player's balances, the owned counts
 * and the saved loadout rather than from any view.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/economy/equipment/PlayerStoreProfile.h"
#include "game/economy/equipment/StuffManager.h"
#include "game/economy/exchange/ExchangeConfig.h"
#include "game/economy/exchange/ExchangeCurrency.h"
#include "game/economy/exchange/ExchangeViewController.h"
#include "game/economy/items/GameItemClothes.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/shop/SalesManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Game::Exchange;
using namespace Game::Items;
using namespace Game::Shop;
using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;

namespace {

// Spawns the player, equipment and catalogue managers that the shop and the exchange work with; a
// test spawns the rest itself.
class ShopTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        Spawn<PlayerInfoManager>();
        Spawn<StuffManager>();
        catalogue = Spawn<ItemsManager>();
    }

    template <class T = GameItem>
    Ref<T> AddItem(int price) {
        const auto item = catalogue->Object().AddChild("Item")->AddComponent<T>();
        // The child is already added when the count is taken, so IDs run 1, 2, 3 in order of
        // creation and stay unique.
        item->ID = catalogue->Object().ChildCount();
        item->Type = ItemsTypes::Property;
        item->ShopVariables.price = price;
        return item;
    }

    Ref<GameItemClothes> AddClothes(std::vector<SkinSlot> slots) {
        const auto clothes = AddItem<GameItemClothes>(0);
        // Overrides the Property type that AddItem sets, so that the shop treats the item as
        // something to wear.
        clothes->Type = ItemsTypes::Clothes;
        clothes->OccupiedSlots = std::move(slots);
        return clothes;
    }

    // One step of this exchange takes 10 gems and pays 1000 money.
    Ref<ExchangeCurrency> TenGemsForAThousand() {
        const auto processor = MakeAsset<ExchangeCurrency>();
        processor->m_Config = MakeAsset<ExchangeConfig>();
        processor->m_Config->currencyCount = 10;
        processor->m_Config->rate = 1000;
        return processor;
    }

    Ref<ItemsManager> catalogue;
};

TEST_F(ShopTest, ChargesOnceAndOnlyWhenThePlayerCanPay) {
    const auto item = AddItem(100);
    const auto shop = Spawn<ShopManager>();
    // One short of the price: the purchase must fail and leave nothing owned.
    PlayerInfoManager::SetMoney(99);
    EXPECT_FALSE(shop->Buy(item));
    EXPECT_FALSE(shop->BoughtAlredy(item));

    PlayerInfoManager::SetMoney(250);
    EXPECT_TRUE(shop->Buy(item));
    // The remaining 150 would pay for a second one, so this refusal comes from the item being
    // owned already, not from the price.
    EXPECT_FALSE(shop->Buy(item));
    EXPECT_EQ(PlayerInfoManager::Money(), 150);
    shop->LoadBI();
    EXPECT_EQ(shop->OwnedCount(item), 1);
}

TEST_F(ShopTest, DiscountedChargesRoundToEven) {
    const auto item = AddItem(0);
    // With MaxAmount at 0 the same item can be bought in each turn of the loop.
    item->ShopVariables.MaxAmount = 0;
    const auto shop = Spawn<ShopManager>();
    // Ten percent off 15 is 13.5 and goes up to 14; off 25 it is 22.5 and goes down to 22. Halves
    // go to the even neighbour, so always rounding up would charge 23 for the second.
    for (const auto& [price, charge] : {std::pair{15, 14}, std::pair{25, 22}}) {
        item->ShopVariables.price = price;
        PlayerInfoManager::SetMoney(100);
        shop->Buy(item, 10);
        EXPECT_EQ(PlayerInfoManager::Money(), 100 - charge);
    }
}

TEST_F(ShopTest, AGarmentReplacesWhatItOverlapsAndIsSaved) {
    // The two garments share only the Face slot, yet the mask must remove the whole helmet, even
    // though Head is then left bare.
    const auto helmet = AddClothes({SkinSlot::Head, SkinSlot::Face});
    const auto mask = AddClothes({SkinSlot::Face});
    const auto shop = Spawn<ShopManager>();
    shop->Give(helmet);
    shop->Give(mask);
    // Loading the loadout again before the check shows that the change was saved, not just held in
    // memory.
    PlayerStoreProfile::LoadLoadout();
    EXPECT_EQ(PlayerStoreProfile::CurrentLoadout->GetEquipedSkinIDs(), std::vector{mask->ID});
}

TEST_F(ShopTest, SalesSkipTheFirstEntryAndFreeItemsAndLastTheDay) {
    const auto first = AddItem(100);
    const auto gift = AddItem(0);
    const auto item = AddItem(100);
    Spawn<ShopManager>();
    Spawn<SalesManager>()->Init();
    const float sale = SalesManager::GetSale(item->ID);
    EXPECT_GT(sale, 0);
    // The first entry gets no sale although it has a price, and the gift gets none because it is
    // free.
    EXPECT_EQ(SalesManager::GetSale(first->ID) + SalesManager::GetSale(gift->ID), 0);

    // A later manager that could only draw 99 leaves the sale as it was, so the earlier draw still
    // holds.
    Spawn<SalesManager>([](SalesManager& later) { later.SalesValues = {99}; })->Init();
    EXPECT_EQ(SalesManager::GetSale(item->ID), sale);
}

TEST_F(ShopTest, ThePresetExchangeCoversTheCost) {
    const auto processor = TenGemsForAThousand();
    // Steps round up: two of them pay 2000, which does not cover 2500, so three are needed. A cost
    // of 0 needs none.
    for (const auto& [cost, steps] : {std::pair{0, 0}, std::pair{1000, 1}, std::pair{2500, 3}})
        EXPECT_EQ(processor->GetCurrencyForSpecificOutCurrencyNumber(cost), steps);
}

TEST_F(ShopTest, ExchangingNearlyAllGemsPaysInFull) {
    PlayerInfoManager::SetMoney(0);
    PlayerInfoManager::SetGems(35);
    const auto screen = Spawn<ExchangeViewController>([&](ExchangeViewController& view) {
        view.m_InCurrencyType = PlayerInfoType::Gems;
        view.m_OutCurrencyType = PlayerInfoType::Money;
        view.m_Processor = TenGemsForAThousand();
        // The view needs all its references filled, but only the balances are checked, so one
        // label, one object and one button stand in for many.
        view.m_BalanceInCurrencyLabel = view.m_BalanceOutCurrencyLabel = view.m_InCurrencyLabel =
            view.m_OutCurrencyLabel = view.m_ProfitLabel = view.m_RemainigBonusOutCurrencyLabel = Spawn<Gui::Label>();
        view.m_RemainigBalanceRect = view.m_VipObject = view.m_GetVipButton = view.m_GetGemButton =
            SceneObject::Create();
        view.m_ExchangeButton = view.m_PlusButton = view.m_MinusButton = Spawn<Gui::Button>();
        view.m_ExchangeSlider = Spawn<Gui::Slider>();
    });
    // The handler is bound by hand, so that SetValue below reaches the screen as a player's drag
    // would.
    screen->m_ExchangeSlider->Changed.Bind(screen, &ExchangeViewController::OnSliderValueChanged);
    screen->m_ExchangeSlider->SetValue(3);
    screen->Exchange();
    // Three steps cost 30 of the 35 gems and pay 3 * 1000. The 5 left over are too few for another
    // step.
    EXPECT_EQ(PlayerInfoManager::Gems(), 5);
    EXPECT_EQ(PlayerInfoManager::Money(), 3000);
}

}  // namespace
