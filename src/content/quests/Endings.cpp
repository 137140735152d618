/*
 * Builds the screens that end a mission or a life and hands them to one Kr_MainMenuManager. The
 * two failures share a banner that differs only in its text, while success and the plain reward
 * list are dialogs that show copies of a reward tile. In the success window the buttons call the
 * panel's claim methods, and coins flying to a purse call ClaimReward when they arrive.
 */
#include "content/foundation/SoundSources.h"
#include "content/interface/Panels.h"
#include "content/quests/Quests.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "game/economy/rewards/MissionSuccessPanel.h"
#include "game/economy/rewards/RewardItemUI.h"
#include "game/economy/rewards/RewardPanel.h"
#include "game/quests/framework/Kr_MainMenuManager.h"
#include "packages/ui_effects/Attractor.h"
#include "packages/ui_effects/ParticleBurst.h"

namespace Content {

using namespace Engine;
using namespace Kr::Scripts;
namespace At = Ui::At;

namespace {

// The source hangs beside the panel, under its parent, so hiding the panel does not take the
// sound's object with it. The panel therefore needs a parent before this is called.
void SoundOnShow(Ui::Element panel, Sound sound) {
    const auto source = AddInterfaceSound(panel->Object().Parent()->AddChild("Jingle"));
    panel->_onShowBoundEvent.Bind([source, sound] {
        source->Clip = SoundClip(sound);
        source->Play();
    });
}

// The text is also the name of the screen's object, so a change of wording renames it.
Ui::Element AddFailureBanner(const CityStage& stage, const std::string& text) {
    const auto screen = Ui::Backdrop(stage.Screens, Ui::Palette::Danger.Shaded(0.3f).WithAlpha(0.3f)).Named(text);
    const auto band = Ui::Backdrop(screen, Ui::Palette::Scrim).Top(190, {0, 0, 0, 140});
    Ui::HudLabel(band, text, {110, true, Ui::Palette::Danger}).Stretch();
    const Ui::Element panel = Ui::AsFadingPanel(screen);
    SoundOnShow(panel, Sound::Failure);
    return panel;
}

/// The hidden tile that each reward is shown on a copy of.
Ref<RewardItemUI> AddRewardTile(Ui::Parent parent) {
    const auto tile = Ui::Plate(parent).Named("Reward").Place(At::Centre, {}, {260, 200}).Hidden();
    const auto view = tile.Add<RewardItemUI>();
    view->iconMoney = Ui::IconSprite(Ui::Icon::Cash);
    view->iconReward = Ui::Picture(tile, Ui::Icon::Cash, 110).Place(At::Top, {0, -14});
    // The text is a pattern whose {0} stands for the amount, so it must survive a change of
    // wording.
    view->quantity = Ui::Label(tile, "+{0}", {44, true, Ui::Palette::Money}).Bottom(70);
    return view;
}

// The burst aims at the purse, and the purse's Arrived event is what calls ClaimReward, so this
// link must stay for the reward to follow the coins. The holder hangs under the given parent and
// not in the window, so it does not vanish with the window.
void AddFlyingCoins(Ui::Parent parent, Ref<MissionSuccessPanel> panel) {
    const auto holder = Ui::Group(parent, "Coins").Place(At::Centre, {}, {});
    const auto purse = Ui::Group(holder, "Purse").Place(At::Centre, {}, {}).Add<UiEffects::Attractor>();
    purse->Arrived.Bind(panel, &MissionSuccessPanel::ClaimReward);
    panel->attractor = purse->Object();
    panel->rewardFX = Ui::Make<UiEffects::ParticleBurst>(holder, "Burst");
    panel->rewardFX->Sprite = Ui::IconSprite(Ui::Icon::Coin);
    panel->rewardFX->Target = purse;
}

Ref<MissionSuccessPanel> AddSuccessPanel(const CityStage& stage) {
    const Ui::DialogFrame dialog = Ui::Dialog(stage.Dialogs, "MISSION COMPLETE", {860, 580});
    // With the close button hidden, the player leaves through one of the two claim buttons and
    // cannot skip the reward by accident.
    dialog.Close.Hidden();
    SoundOnShow(Ui::AsPopUp(dialog), Sound::Success);
    const auto panel = dialog.Root.Add<MissionSuccessPanel>();
    panel->missionName = Ui::Label(dialog.Body, "", {44, true, Ui::Palette::Accent}).Top(70);
    // The upper margin of 70 keeps the rewards clear of the mission's name, which takes the top
    // 70.
    panel->containerReward = Ui::Row(dialog.Body).Aligned(At::Centre).Stretch({0, 0, 0, 70});
    panel->rewardTemplate = AddRewardTile(dialog.Body);
    panel->btnWatchADS = Ui::Button(dialog.Buttons, "Double it", Ui::Palette::Info, Ui::Icon::Video)
                             .OnClick(panel, &MissionSuccessPanel::ClaimX2);
    panel->nothank =
        Ui::WithKey(Ui::Button(dialog.Buttons, "Claim"), Key::Enter).OnClick(panel, &MissionSuccessPanel::Claim);
    AddFlyingCoins(stage.Dialogs, panel);
    return panel;
}

// The returned element is the pop-up, which the manager can show, and not the RewardPanel that
// fills the list. Cells of 280 by 220 leave 20 around each tile of 260 by 200. The OK button just
// closes the pop-up and claims nothing.
Ui::Element AddRewardList(const CityStage& stage) {
    const Ui::DialogFrame dialog = Ui::Dialog(stage.Dialogs, "REWARD", {760, 500});
    dialog.Close.Hidden();
    const Ui::Element panel = Ui::AsPopUp(dialog);
    const auto list = dialog.Root.Add<RewardPanel>();
    list->attachMent = Ui::ItemGrid(dialog.Body, {280, 220}, 2).Stretch();
    list->itemTemplate = AddRewardTile(dialog.Body);
    Ui::WithKey(Ui::Button(dialog.Buttons, "OK"), Key::Enter).OnClick([panel] { panel->Close(); });
    return panel;
}

}  // namespace

void AddEndings(CityStage& stage) {
    const auto manager = stage.AddManager<Kr_MainMenuManager>("Endings");
    manager->wastedPanel = AddFailureBanner(stage, "DEFEATED");
    manager->missionFail = AddFailureBanner(stage, "MISSION FAILED");
    manager->missionSuccessPanel = AddSuccessPanel(stage);
    manager->rewardPanel = AddRewardList(stage);
}

}  // namespace Content
