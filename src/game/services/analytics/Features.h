/*
 * Defines the plain records that game code fills in and TrackerController::LogEvent turns into
 * events. The Boost.Describe macros make the members visible to that template, which walks them in
 * order and collects each name with its value. Adding an event therefore takes a struct and its
 * description, with no sending code. The player facts at the end go another way, through
 * SetUserProperties.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>

#include "engine/core/EnumNames.h"

// The analytics records. The first member names the event and the others are its parameters, so these names are
// what is sent. An unset text or NONE is left out.

namespace Analytics {

using OptionalText = std::optional<std::string>;

/// Something that happened to an ad.
struct Feature_AD_TRACK {
    // An enum with a single value fixes the event's name: value-initialising the member always
    // gives it, and callers need not set it.
    enum class EVENT_NAME { ad_track };
    BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, ad_track)
    enum class ACTION_NAME { NONE, _request, _load, _load_fail, _show, _show_fail, _click };
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, NONE, _request, _load, _load_fail, _show, _show_fail, _click)
    enum class Ad_Format { inter, reward_ads, banner, open_ads };
    BOOST_DESCRIBE_NESTED_ENUM(Ad_Format, inter, reward_ads, banner, open_ads)
    enum class Ad_Platform { ironSource, admob, AppLovin };
    BOOST_DESCRIBE_NESTED_ENUM(Ad_Platform, ironSource, admob, AppLovin)

    EVENT_NAME eventName{};
    // NONE is the first enumerator, so a value-initialised member starts as NONE and stays out of
    // the event until someone sets it.
    ACTION_NAME action_name{};
    // The format and the platform have no NONE. If they are not set they are sent as their first
    // values, inter and ironSource, so a caller should set both.
    Ad_Format ad_format{};
    Ad_Platform ad_platform{};
    OptionalText ad_unit_name;
    OptionalText mediation_error_info;
    OptionalText ad_source;
    OptionalText network_error_info;
    OptionalText status_internet;
    OptionalText placement;
};
// The list has to be kept in step with the struct by hand. A member missing from it is not sent,
// and eventName must stay first because the first collected value becomes the event's name.
BOOST_DESCRIBE_STRUCT(Feature_AD_TRACK, (),
                      (eventName, action_name, ad_format, ad_platform, ad_unit_name, mediation_error_info, ad_source,
                       network_error_info, status_internet, placement))

/// Something done in the shop.
struct Feature_SHOP {
    enum class EVENT_NAME { shop };
    BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, shop)
    enum class ACTION_TYPE { NONE, _start, _end, _action };
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_TYPE, NONE, _start, _end, _action)
    enum class ACTION_NAME { NONE, _purchase, _click_tab, _click_mini_tab };
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, NONE, _purchase, _click_tab, _click_mini_tab)
    enum class FROM { NONE, _main_menu, _in_game };
    BOOST_DESCRIBE_NESTED_ENUM(FROM, NONE, _main_menu, _in_game)
    enum class TYPE { NONE, _cash, _ads };
    BOOST_DESCRIBE_NESTED_ENUM(TYPE, NONE, _cash, _ads)

    EVENT_NAME eventName{};
    // The leading underscore belongs to the text that is sent: _start arrives as "_start".
    ACTION_TYPE action_type{};
    OptionalText product_id;
    OptionalText tab_name;
    OptionalText mini_tab_name;
    ACTION_NAME action_name{};
    FROM from{};
    TYPE type{};
};
// The order here is also the order of the parameters. A purchase with everything set sends seven
// of them after the event's name.
BOOST_DESCRIBE_STRUCT(Feature_SHOP, (),
                      (eventName, action_type, product_id, tab_name, mini_tab_name, action_name, from, type))

/// The start or end of a mission.
struct Feature_LEVEL_STATUS {
    enum class EVENT_NAME { level_status };
    BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, level_status)
    enum class ACTION_NAME { NONE, _start, _finish };
    BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, NONE, _start, _finish)
    enum class RESULT { NONE, _lose, _win, _die };
    BOOST_DESCRIBE_NESTED_ENUM(RESULT, NONE, _lose, _win, _die)

    EVENT_NAME eventName{};
    ACTION_NAME action_name{};
    // Text and not a number, as Push_DropUser puts a quest here while Push_LevelStatus puts "0".
    OptionalText level;
    OptionalText mission_type;
    OptionalText mission_name;
    RESULT result{};
};
BOOST_DESCRIBE_STRUCT(Feature_LEVEL_STATUS, (), (eventName, action_name, level, mission_type, mission_name, result))

/// Money gained or spent.
struct Feature_CASH {
    enum class EVENT_NAME { cash };
    BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, cash)
    enum class TYPE { NONE, _in, _out };
    BOOST_DESCRIBE_NESTED_ENUM(TYPE, NONE, _in, _out)

    EVENT_NAME eventName{};
    OptionalText placement;
    // AppEventTracker fills this with a whole amount without a sign, so it must be read together
    // with type.
    OptionalText value;
    TYPE type{};
};
BOOST_DESCRIBE_STRUCT(Feature_CASH, (), (eventName, placement, value, type))

/// Where the hero is on the map.
struct Feature_USER_POSITION {
    enum class EVENT_NAME { user_position };
    BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, user_position)

    EVENT_NAME eventName{};
    // Already formatted text, since the tracker collects only enums and optional texts.
    OptionalText pos_x;
    OptionalText pos_y;
};
BOOST_DESCRIBE_STRUCT(Feature_USER_POSITION, (), (eventName, pos_x, pos_y))

/// A level reached.
struct Feature_LEVEL_track_level {
    // Here the event's name is free text and has to be set. An unset text is skipped, and the next
    // value would then move up and name the event. Push_Level(5) sends "level_track" with
    // action_name "action" and level "5".
    OptionalText eventName;
    OptionalText action_name;
    OptionalText level;
};
BOOST_DESCRIBE_STRUCT(Feature_LEVEL_track_level, (), (eventName, action_name, level))

/// A change in any currency.
struct Feature_Currency {
    // As in the record above, the caller supplies the event's name, and it must not be left unset.
    OptionalText eventName;
    OptionalText placement;
    OptionalText group_placement;
    OptionalText value;
    OptionalText action_name;
    OptionalText action_type;
    OptionalText currency;
};
BOOST_DESCRIBE_STRUCT(Feature_Currency, (),
                      (eventName, placement, group_placement, value, action_name, action_type, currency))

enum class USER_PROPERTIES_TYPE { unlock_level, time_play };
// Describes an enum at namespace level, which takes this macro and not the nested one. The
// enumerator's name becomes the name of the user property.
BOOST_DESCRIBE_ENUM(USER_PROPERTIES_TYPE, unlock_level, time_play)

/// A fact about the player.
struct USER_PROPERTIES {
    // Both members are needed as a pair: which fact it is, and its value as text.
    USER_PROPERTIES_TYPE user_properties{};
    std::string value;
};

/// Events that are known only by number.
enum class ML_EVENT_TYPE {};

}  // namespace Analytics
