/*
 * Turns game happenings into analytics records and hands each to Tracker::LogEvent. Every method
 * fills only the members that matter to its event, and the rest keep their NONE or unset defaults,
 * which the tracker leaves out. Tab numbers from the shop become names through two tables that
 * share the same index.
 */
#include "game/services/analytics/AppEventTracker.h"

#include "engine/system/Text.h"
#include "game/economy/shop_screen/ShopPanel.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/hero/KrCharacter.h"
#include "game/services/analytics/Tracker.h"

using namespace Engine;
using Analytics::Feature_CASH;
using Analytics::Feature_LEVEL_STATUS;
using Analytics::Feature_SHOP;
using Analytics::Tracker;
using Kr::Scripts::ShopPanel;

namespace {

// The position in this list is the tab number, and the same position in SubTabNames holds that
// tab's sub-tabs. A new tab therefore has to go into both lists at the same place.
const std::vector<std::string> TabNames{"Package", "Clothes", "Vehicle", "Weapon"};
const std::vector<std::vector<std::string>> SubTabNames{
    {"Package"},
    {"Shirt", "Pants", "Hat"},
    {"Car", "Moto", "Chopper"},
    {"Melee", "Pistol", "ShotGun", "SMG", "Riffle", "Heavy"},
};

// Returns a copy, so the empty value for a negative or too large index is not a dangling
// reference.
template <class T>
T AtOrEmpty(const std::vector<T>& list, int index) {
    return index >= 0 && index < SizeOf(list) ? list[index] : T{};
}

}  // namespace

void AppEventTracker::Push_ShopOpenEvent() {
    Tracker::LogEvent(Feature_SHOP{.action_type = Feature_SHOP::ACTION_TYPE::_start, .from = ShopPanel::_openShopFrom});
}

void AppEventTracker::Push_ClickTabOpenEvent(int tab) {
    // Tab 1 sends the event "shop" with tab_name "Clothes" and action_name "_click_tab", and
    // nothing else.
    Tracker::LogEvent(Feature_SHOP{.tab_name = GetNameTab(tab), .action_name = Feature_SHOP::ACTION_NAME::_click_tab});
}

void AppEventTracker::Push_ClickSubTabOpenEvent(int tab, int subTab) {
    Tracker::LogEvent(Feature_SHOP{.tab_name = GetNameTab(tab),
                                   .mini_tab_name = GetSubNameTab(tab, subTab),
                                   .action_name = Feature_SHOP::ACTION_NAME::_click_mini_tab});
}

void AppEventTracker::Push_Purchase(int tab, int subTab, const std::string& productId, Feature_SHOP::TYPE type,
                                    Feature_SHOP::ACTION_TYPE actionType, int /*dollars*/) {
    // Designated initialisers must follow the order in which Feature_SHOP declares its members, so
    // reordering that struct breaks these calls.
    Tracker::LogEvent(Feature_SHOP{.action_type = actionType,
                                   .product_id = productId,
                                   .tab_name = GetNameTab(tab),
                                   .mini_tab_name = GetSubNameTab(tab, subTab),
                                   .action_name = Feature_SHOP::ACTION_NAME::_purchase,
                                   .from = ShopPanel::_openShopFrom,
                                   .type = type});
}

void AppEventTracker::Push_LevelStatus(Feature_LEVEL_STATUS::ACTION_NAME action, const std::string& missionName,
                                       const std::string& missionType, Feature_LEVEL_STATUS::RESULT result) {
    // The level is a fixed "0" here, and the mission is told apart by its name and type. Spaces in
    // the name become underscores, so "Car Chase" is sent as "Car_Chase".
    Tracker::LogEvent(Feature_LEVEL_STATUS{.action_name = action,
                                           .level = "0",
                                           .mission_type = missionType,
                                           .mission_name = Text::Replace(missionName, " ", "_"),
                                           .result = result});
}

void AppEventTracker::Push_DropUser(const std::string& quest, Feature_LEVEL_STATUS::ACTION_NAME action) {
    Tracker::LogEvent(Feature_LEVEL_STATUS{.action_name = action, .level = quest});
}

void AppEventTracker::Push_Level(int level) {
    // This record has no enum for its event name, so the texts are matched by position: event,
    // action, level.
    Tracker::LogEvent(Analytics::Feature_LEVEL_track_level{"level_track", "action", std::to_string(level)});
}

void AppEventTracker::Push_CashEvent(float change, const std::string& placement) {
    // The amount loses its sign and its fraction, and the type carries the direction. A change of
    // -12.7 is sent as "12" with _out. A change of zero also goes out as _out.
    Tracker::LogEvent(Feature_CASH{.placement = placement,
                                   .value = std::to_string(Math::TruncateToInt(std::abs(change))),
                                   .type = change > 0 ? Feature_CASH::TYPE::_in : Feature_CASH::TYPE::_out});
}

void AppEventTracker::Push_UserPosition() {
    const auto hero = Kr::Scripts::GlobalVariables::Instance()->MainCharacter();
    // Without a main character there is no position to report, and no event is sent.
    if (!hero) return;
    const Vec3 place = hero->Object().Position();
    // The event has two axes, so world z travels as pos_y and world y is not sent. Both have two
    // decimals.
    Tracker::LogEvent(Analytics::Feature_USER_POSITION{.pos_x = Text::Number(place.x, "0.00"),
                                                       .pos_y = Text::Number(place.z, "0.00")});
}

std::string AppEventTracker::GetNameTab(int tab) {
    return AtOrEmpty(TabNames, tab);
}

std::string AppEventTracker::GetSubNameTab(int tab, int subTab) {
    // Tab 3 with sub-tab 2 gives "ShotGun". An unknown tab yields an empty list first, in which
    // every sub-tab is out of range, so the result is an empty text.
    return AtOrEmpty(AtOrEmpty(SubTabNames, tab), subTab);
}
