/*
 * Builds the widgets that offer a reward for a video and wires them to the game's components. A
 * builder as a rule puts its visible part in the dialogs or the HUD, adds the component that does
 * the work, and hands it the labels, pictures and buttons that it drives; clicks run the other
 * way, from a button to a method of its component. The builders share only the stage, except that
 * the help cards reach the rewarded question through its `Instance`. The belt's displays and the
 * top bar's counters must exist beforehand, because they are searched for here once.
 */
#include "game/services/offers/AdOffers.h"
#include "content/interface/Panels.h"
#include "content/services/Advertising.h"
#include "content/ui_kit/Skin.h"
#include "game/economy/equipment/PlayerEquipmentItemDisplay.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/offers/RewardItemController.h"
#include "game/economy/pickups/PickUpManager.h"
#include "game/services/ads/ADSBreak.h"
#include "game/services/help/HelpfulAds.h"
#include "game/services/offers/AdsInGame.h"
#include "game/services/offers/BuyIAPButtonController.h"
#include "game/services/offers/CountDownTime.h"
#include "game/services/offers/Gem.h"
#include "game/services/offers/GetRewardInGame.h"
#include "game/services/offers/ItemReward.h"
#include "game/services/offers/UniversalYesNoPanelRewarded.h"
#include "game/ui/displays/PlayerIntInfoDisplay.h"
#include "game/ui/styling/PaletteColor.h"
#include "game/ui/widgets/Timer.h"

namespace Content {

using namespace Engine;
using Ui::Icon;
namespace At = Ui::At;

namespace {

// Every button made here reads "Watch", so the name tells them apart in the scene. The element is
// returned for the caller to place and to give a click.
Ui::Built<Gui::Button> WatchButton(Ui::Parent parent, const std::string& name) {
    return Ui::Button(parent, "Watch", Ui::Palette::Good, Icon::Video).Named(name);
}

/// A prize's picture in front of sunbeams, with its name below.
void ShowPrize(Ui::Parent parent, Icon icon, const std::string& text) {
    // The beams take the top 240 units and the label's top inset is 240 as well, so the two have
    // to change together. With the label's own 56, a prize needs 296 units of height.
    const auto rays = Ui::Picture(parent, Ui::Skin::Rays()).Place(At::Top, {}, {240, 240});
    rays.Tinted(Ui::Palette::Accent.WithAlpha(0.45f));
    Ui::Picture(rays, icon, 130);
    Ui::Label(parent, text, Ui::Type::Heading).Top(56, {Ui::Gap, 0, Ui::Gap, 240});
}

// The component lives under `Managers` and not on the notice, so it stays awake while the notice
// is hidden. It is handed the chip, whose text starts empty, and the notice as a fading panel.
void AddAdBreak(const CityStage& stage) {
    const auto notice =
        Ui::Plate(stage.Dialogs, Ui::Palette::Panel, 28).Named("Ad break").Place(At::Centre, {0, 160}, {560, 210});
    Ui::Border(notice, Ui::Palette::Accent, 28);
    Ui::Label(notice, "<icon=video> Ad break", Ui::Type::Title).Top(110);
    const auto adBreak = stage.AddManager<Kr::Scripts::ADSBreak>("Ad break");
    adBreak->reward = Ui::Chip(notice, Icon::Cash, "").Place(At::Bottom, {0, 32});
    adBreak->container = Ui::AsFadingPanel(notice);
}

void AddGemPopup(const CityStage& stage) {
    const Ui::DialogFrame dialog = Ui::Dialog(stage.Dialogs, "Gems for a video", {760, 580});
    // With the cross hidden, the two buttons below are the ways out, and both go through
    // `AdsInGame`.
    dialog.Close.Hidden();
    const auto offer = dialog.Root.Hidden().Add<AdsInGame>();
    ShowPrize(dialog.Body, Icon::Gem, fmt::format("{} gems", AdOffers::GemReward));
    Ui::Button(dialog.Buttons, "Not now", Ui::Palette::Neutral).OnClick(offer, &AdsInGame::OnClickClosePopup);
    WatchButton(dialog.Buttons, "Watch").OnClick(offer, &AdsInGame::OnClickShowAds);
    // In the HUD, so that only play counts.
    stage.Hud->AddChild("Gem offer")->AddComponent<Timer>()->PopupAds = dialog.Root;
}

// Gives the first display on the belt that shows `item`, or null if there is none. Displays that
// are switched off are searched too.
Ref<PlayerEquipmentItemDisplay> DisplayOf(const CityStage& stage, Ref<Game::Items::GameItem> item) {
    for (const auto& display : stage.Belt->GetComponentsInChildren<PlayerEquipmentItemDisplay>(Inactive::Include)) {
        if (display->gameItem == item) return display;
    }
    return nullptr;
}

// The component stands in the HUD and its card, hidden at first, in `Displays`. The pick-up
// manager must already be in the scene with both items set, since they are read at once.
void AddPassingOffer(const CityStage& stage) {
    const auto offer = stage.Hud->AddChild("Passing offer")->AddComponent<GetRewardInGame>();
    const auto pickups = FindInScenes<Game::PickUps::PickUpManager>();
    offer->ArmorItem = pickups->BodyArmorGameItem;
    offer->HealthIteam = pickups->HealthKitGameItem;
    // Both items have to be set before this, because the search compares the displays with them.
    // An item that has no display on the belt leaves its button null.
    offer->BAButton = DisplayOf(stage, offer->ArmorItem);
    offer->HPButton = DisplayOf(stage, offer->HealthIteam);

    // One card serves all four prizes, and a click on it goes to the same method whichever of them
    // is offered.
    const auto card = Ui::CardButton(stage.Displays, Ui::Palette::Panel)
                          .Named("Reward offer")
                          .Place(At::TopRight, {-24, -384}, {320, 92});
    card.Hidden().OnClick(offer, &GetRewardInGame::OnClickGetReward).Add<RewardItemController>();
    Ui::Border(card, Ui::Palette::Good);
    offer->PopupItem = card;
    // A prize's picture starts 18 units in and is 60 wide, so it ends at 78; the left inset of 88
    // leaves 10 units before the text.
    offer->textDetail = Ui::Label(card, "", {24, true}).Top(40, {88, 0, 12, 8});
    Ui::Label(card, "<icon=video> for a video", Ui::Type::Caption).Bottom(40, {88, 8, 12, 0});

    // The amounts are those that the offer gives.
    constexpr std::tuple<Reward, Icon, int> Choices[] = {{Reward::Armor, Icon::Shield, 1},
                                                         {Reward::HP, Icon::Medkit, 1},
                                                         {Reward::Money, Icon::Cash, AdOffers::MoneyReward},
                                                         {Reward::Gem, Icon::Gem, 100}};
    for (const auto& [reward, icon, amount] : Choices) {
        // The four pictures share one spot on the card, so they can only be shown one at a time.
        // Each carries its own kind and amount, and the offer gets them in the order of `Choices`.
        const auto choice = Ui::Picture(card, icon, 60).Place(At::Left, {18, 0}).Add<ItemReward>();
        choice->DetailItem = "Get";
        choice->Value = amount;
        choice->m_item = reward;
        offer->itemRewards.push_back(choice);
    }
}

void AddGifts(const CityStage& stage) {
    const Ui::DialogFrame dialog = Ui::Dialog(stage.Dialogs, "Gifts for a video", {1120, 660}, Ui::Footer::None);
    // The click handlers hold `panel` by value, because they run long after this function has
    // returned.
    const Ui::Element panel = Ui::AsPopUp(dialog);
    dialog.Close.OnClick([panel] { panel->Close(); });
    Ui::HudButton(stage.Offers, Icon::Video, 84).Named("Video gifts").OnClick([panel] { panel->Show(); });

    // One countdown serves both the money and the gems, and is given the label under the cards.
    // The upgrade goes through a component of its own.
    const auto gifts = dialog.Body.Add<CountDownTime>();
    gifts->textTime = Ui::Label(dialog.Body, "", Ui::Type::Strong).Bottom(44);
    const auto row = Ui::Row(dialog.Body).Top(420);
    // A base width of 0 with `Grow` lets the cards share the row evenly. The captures by reference
    // are sound only because the lambda is not kept beyond this function. It gives back the
    // button, so that each call can set its own click.
    const auto gift = [&](Icon icon, const std::string& prize) {
        const auto card = Ui::Plate(row).Size(0, 420).Grow();
        ShowPrize(card, icon, prize);
        return WatchButton(card, "Watch for " + prize).Place(At::Bottom, {0, Ui::Gap}, {260, Ui::ControlHeight});
    };
    gift(Icon::Cash, fmt::format("{} money", AdOffers::MoneyReward)).OnClick(gifts, &CountDownTime::OnClickMoney);
    gift(Icon::Gem, fmt::format("{} gems", AdOffers::GemReward)).OnClick(gifts, &CountDownTime::OnClickGem);
    gift(Icon::Upgrade, "1 upgrade")
        .OnClick(dialog.Body.Add<BuyIAPButtonController>(), &BuyIAPButtonController::Ads_UPgrade);
}

/// A small plus on the HUD's money and gems.
void AddTopUps(const CityStage& stage) {
    using Game::Character::PlayerInfoType;
    constexpr int Money = 500;
    const auto topUp = stage.AddManager<Gem>("Top-ups");
    // Sees only the counters that the top bar has by now. Those of other types get no button.
    for (const auto& counter : stage.TopBar->GetComponentsInChildren<Game::UI::PlayerIntInfoDisplay>()) {
        // The negative offset hangs the button 12 units below the counter's lower edge.
        const auto plus = [&](const char* name) {
            return Ui::IconButton(counter->Object(), Icon::Plus, Ui::Palette::Good, 36)
                .Named(name)
                .Place(At::BottomLeft, {44, -12});
        };
        if (counter->InfoType == PlayerInfoType::Money)
            plus("More money").OnClick([topUp] { topUp->OnClickClaimMoney(Money); });
        if (counter->InfoType == PlayerInfoType::Gems) plus("More gems").OnClick(topUp, &Gem::OnClickClaimGem);
    }
}

// The component sits apart from its dialog, so hiding the dialog does not put it to sleep. The
// message starts empty, as whoever asks brings the text.
void AddRewardedQuestion(const CityStage& stage) {
    using Game::UI::UniversalYesNoPanelRewarded;
    const auto swatch = [](const char* name, Color color) {
        const auto asset = MakeAsset<Velmo::CustomizableUI::PaletteColor>(name);
        asset->color = color;
        return asset;
    };
    // Made on the first call and shared by later ones, so that building the scene again adds no
    // more colour assets.
    static const auto master = swatch("Yes", Ui::Palette::Good);
    static const auto slave = swatch("No", Ui::Palette::Neutral);

    const auto question = stage.AddManager<UniversalYesNoPanelRewarded>("Rewarded question");
    const Ui::DialogFrame dialog = Ui::Dialog(stage.Dialogs, "Rewarded question", {860, 460});
    dialog.Close.Hidden();
    question->Content = dialog.Root.Hidden();
    question->HeaderContent = Gui::Rectangle::Of(dialog.Title->Object().Parent());
    question->HeaderText = dialog.Title;
    question->MessageText = Ui::Paragraph(Ui::Column(dialog.Body), "").Aligned(At::Top);
    const auto no =
        Ui::Button(dialog.Buttons, "No", Ui::Palette::Neutral).OnClick(question, &UniversalYesNoPanelRewarded::NoClick);
    question->YesButton = WatchButton(dialog.Buttons, "Yes").OnClick(question, &UniversalYesNoPanelRewarded::YesClick);
    // Master goes with "Yes" and slave with "No", in the images and in the colours alike. Crossing
    // them would pair a button with the other's colour.
    question->m_MasterBackground = question->YesButton->GetComponent<Gui::Image>();
    question->m_SlaveBackground = no->GetComponent<Gui::Image>();
    question->m_MasterColor = master;
    question->m_SlaveColor = slave;
}

/// A card for each kind of help. Choosing one asks, through the rewarded question, whether it is worth a video.
void AddHelp(const CityStage& stage) {
    using namespace Game::GlobalComponent::HelpfulAds;
    using Game::UI::UniversalYesNoPanelRewarded;
    constexpr Vec2 Card{320, 200};
    const Ui::DialogFrame dialog = Ui::Dialog(stage.Dialogs, "Help for a video", {1120, 600}, Ui::Footer::None);
    const Ui::Element panel = Ui::AsPopUp(dialog);
    dialog.Close.OnClick([panel] { panel->Close(); });
    Ui::HudButton(stage.Offers, Icon::Heart, 84).Named("Help for a video").OnClick([panel] { panel->Show(); });

    // Exactly three cards by two with a gap between neighbours: 960 units and two gaps wide, 400
    // and one gap high. The six offers fill it, so a seventh needs a larger grid.
    const auto grid =
        Ui::Grid(dialog.Body, Card).Place(At::Centre, {}, {Card.x * 3 + Ui::Gap * 2, Card.y * 2 + Ui::Gap});
    const auto offer = [&](Icon icon, const std::string& name, const std::string& message, Ref<HelpfulAds> help) {
        help->Message = message;
        const auto button = Ui::CardButton(grid).Named(name);
        Ui::Picture(button, icon, 96).Place(At::Top, {0, -Ui::Gap});
        Ui::Label(button, name, Ui::Type::Strong).Bottom(56);
        // The list closes before the question opens, so the two are not up together. `Instance`
        // and the message are read at the click, and the help is given only when the question
        // calls the handler it was passed.
        button.OnClick([help, panel] {
            panel->Close();
            UniversalYesNoPanelRewarded::Instance->DisplayOffer(
                help->Message, [help] { help->HelpAccepted(); }, false);
        });
    };
    offer(Icon::Medkit, "Heal 25%", "Heal a quarter of your health for a video?", grid.Add<HealingAds>());
    offer(Icon::Ammo, "Ammunition", "A stack of ammunition for the gun in your hand, for a video?",
          grid.Add<AmmoAds>());
    offer(Icon::Wrench, "Repair", "Mend half of your last vehicle for a video?", grid.Add<RepairAds>());
    offer(Icon::Run, "Second breath", "Get half of your stamina back for a video?", grid.Add<SecondBreathAds>());
    offer(Icon::Clock, "More time", "A quarter more time for the task under way, for a video?", grid.Add<TimeAds>());
    // Made ahead of its card, because both texts quote the component's own `AddedMoney` and so
    // stay in step with it.
    const auto money = grid.Add<MoneyAds>();
    offer(Icon::Cash, fmt::format("{} money", money->AddedMoney),
          fmt::format("{} money for a video?", money->AddedMoney), money);
}

}  // namespace

void AddAdOffers(CityStage& stage) {
    // The list needs one common type, so each builder has to take a `const CityStage&` and return
    // nothing. Help may come before the question that it uses, since it looks for it only when a
    // card is pressed.
    for (const auto add : {AddPassingOffer, AddTopUps, AddGifts, AddHelp, AddRewardedQuestion, AddAdBreak, AddGemPopup})
        add(stage);
}

}  // namespace Content
