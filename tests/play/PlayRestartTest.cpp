#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/economy/achievement_views/AchievmentCompleteViewController.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/foundation/settings/PanelSetting.h"
#include "game/player/damage/HitEntity.h"
#include "game/player/hero/KrCharacter.h"
#include "game/quests/dialog/DialogManager.h"
#include "game/quests/rewards/UniversalReward.h"
#include "pilot/HeroPilot.h"
#include "play/support/PlayTest.h"
#include "play/support/Steps.h"

namespace {

using namespace Engine;
using Game::Character::CharacterController::DamageType;
using Game::GlobalComponent::AchievmentCompleteViewController;
using Kr::Scripts::GlobalVariables;
using Kr::Scripts::PanelSetting;
using Tools::HeroPilot;

class PlayRestart : public Testing::PlayTest {};

// A pop-up that pauses the game while the restart's cover is up must not hold the cover, and the blocks, for ever.
TEST_F(PlayRestart, APauseBehindTheRestartCoverStillEndsTheRestart) {
    StartInCity();
    HeroPilot hero(*this);
    Testing::KillHero();
    ASSERT_TRUE(HeroPilot::Hero()->IsDead());
    ASSERT_TRUE(PassUntil([] { return PanelSetting::Transition; }, 10));
    EXPECT_GT(GlobalVariables::blockInput, 0);

    const auto popUp = FindAllInScenes<AchievmentCompleteViewController>().at(0);
    popUp->Show(nullptr, "Back on his feet", Game::GlobalComponent::Qwest::UniversalReward{.MoneyReward = 100});
    ASSERT_EQ(Time::Scale(), 0);

    ASSERT_TRUE(PassUntil([] { return !PanelSetting::Transition && GlobalVariables::blockInput == 0; }, 10));
    ASSERT_TRUE(Sees("Back on his feet"));
    Shot("achievement after the restart");
    Tap("Collect");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(PassUntil([] { return !HeroPilot::Hero()->IsDead() && HeroPilot::IsOnHisFeet(); }, 10));
}

// A task's dialog that opens as he falls pauses the game behind the "DEFEATED" banner. The banner's wait must not
// stop with the game, or the restart never comes and the controls stay blocked.
TEST_F(PlayRestart, ADialogBehindTheDefeatBannerStillEndsInTheRestart) {
    StartInCity();
    Testing::KillHero();
    ASSERT_TRUE(PassUntil([] { return Sees("DEFEATED"); }, 10));
    Game::DialogSystem::DialogManager::Instance()->StartDialog(
        Game::DialogSystem::Dialog{.Replics = {{"Fishmonger", "That van takes my catch somewhere every morning."}}});
    Pass(0.5f);
    ASSERT_EQ(Time::Scale(), 0);
    ASSERT_TRUE(Sees("DEFEATED"));

    ASSERT_TRUE(PassUntil([] { return !PanelSetting::Transition && GlobalVariables::blockInput == 0; }, 10));
    EXPECT_FALSE(Sees("DEFEATED"));
    Shot("dialog after the restart");
    Press(Key::Enter, 0.2f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(PassUntil([] { return !HeroPilot::Hero()->IsDead() && HeroPilot::IsOnHisFeet(); }, 10));
}

}  // namespace
