#include "content/economy/Goods.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using Game::Items::GameItem;
using Game::Items::ItemsTypes;

class Catalogue : public Testing::EngineTest {};

// Saves know an entry by its id alone: a second entry under a taken id is refused, and the message names both.
TEST_F(Catalogue, AnEntryUnderATakenIdIsRefusedWithBothNames) {
    const auto catalogue = Spawn<Game::Items::ItemsManager>();
    Content::AddItem<GameItem>(catalogue->Object(), 500, ItemsTypes::Vehicle, "Hatchback", 2000);
    Content::AddItem<GameItem>(catalogue->Object(), 501, ItemsTypes::Vehicle, "Saloon", 3500);
    try {
        Content::AddItem<GameItem>(catalogue->Object(), 500, ItemsTypes::Vehicle, "Estate", 3000);
        FAIL() << "The taken id was given again";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "The shop id 500 of \"Estate\" is taken by \"Hatchback\": give it a free one");
    }
    EXPECT_EQ(catalogue->Object().Children().size(), 2u);
}

}  // namespace
