/*
 * Declares static helpers, one for each kind of event, so that game code need not build records
 * itself. They keep no state and report no result.
 */
#pragma once

#include <string>

#include "game/services/analytics/Features.h"

/// Builds the game's analytics events. They are dropped until the tracker is ready.
class AppEventTracker {
public:
    static void Push_ShopOpenEvent();
    static void Push_ClickTabOpenEvent(int tab);
    static void Push_ClickSubTabOpenEvent(int tab, int subTab);
    static void Push_Purchase(int tab, int subTab, const std::string& productId, Analytics::Feature_SHOP ::TYPE type,
                              Analytics::Feature_SHOP ::ACTION_TYPE actionType, int dollars);
    static void Push_LevelStatus(Analytics::Feature_LEVEL_STATUS ::ACTION_NAME action, const std::string& missionName,
                                 const std::string& missionType, Analytics::Feature_LEVEL_STATUS ::RESULT result);
    static void Push_DropUser(const std::string& quest, Analytics::Feature_LEVEL_STATUS ::ACTION_NAME action);
    static void Push_Level(int level);
    static void Push_CashEvent(float change, const std::string& placement);
    static void Push_UserPosition();

    // An unknown tab gives an empty text and not an unset one, so an event built from it still
    // carries the parameter, with an empty value.
    static std::string GetNameTab(int tab);
    static std::string GetSubNameTab(int tab, int subTab);
};
