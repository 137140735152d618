/*
 * Handles the common life of an achievement: progress is read or started afresh, counted, and
 * completed once. Counting alone is not saved here; completion saves before it pays the reward and
 * shows the result on screen.
 */
#include "game/economy/achievements/Achievement.h"

#include "engine/core/Containers.h"
#include "game/economy/achievement_views/AchievmentCompleteViewController.h"
#include "game/foundation/save/BaseProfile.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/ui/menus/UIGame.h"

void Achievement::Init() {
    StartOver(0);
}

void Achievement::SaveAchiev() {
    BaseProfile::StoreValue(achiveParams, achievementName);
}

void Achievement::LoadAchiev() {
    ReadProgress();
}

bool Achievement::ReadProgress() {
    try {
        achiveParams = BaseProfile::ResolveValue(achievementName, achiveParams);
        return true;
    } catch (const std::runtime_error&) {
        // Both calls are virtual, so a subclass's own Init and SaveAchiev rebuild and store its
        // extra data too.
        Init();
        SaveAchiev();
        return false;
    }
}

void Achievement::SetCounter(int value) {
    achiveParams.achiveCounter = value;
    if (value >= achiveParams.achiveTarget) AchievComplite();
}

void Achievement::AchievComplite() {
    // The flag is set before anything else, so a repeated call returns here without paying again.
    if (std::exchange(achiveParams.isDone, true)) return;
    if (const auto hub = Game::GlobalComponent::Qwest::GameEventManager::Instance())
        Engine::RemoveFirst(hub->activeAchievements, this);
    SaveAchiev();
    Rewards.GiveReward();
    if (const auto screen = Game::UI::UIGame::Instance())
        screen->achievmentUI->Show(achievementPicture, achievementName, Rewards);
}
