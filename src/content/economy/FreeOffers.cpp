/*
 * Builds three dialogs on the city's stage and binds their buttons to the game components that do
 * the work. The gem and social dialogs are pop-ups: a HUD button shows them and their own Close
 * hides them. The one-time offer has no HUD button. Its manager is handed the hidden root and the
 * widgets to fill in, and decides when to show them.
 */
#include "content/economy/FreeOffers.h"

#include <array>

#include "content/interface/Panels.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/economy/offers/OneTimeOffer.h"
#include "game/economy/offers/Pn_FreeCash.h"
#include "game/economy/rating/FollowUs.h"
#include "game/services/offers/AdOffers.h"

namespace Content {

using namespace Engine;
using Ui::Icon;
namespace At = Ui::At;

namespace {

void AddFreeGems(const CityStage& stage) {
    constexpr std::array Steps{25, 30, 35, 45, 50};
    const Ui::DialogFrame dialog = Ui::Dialog(stage.Dialogs, "Free Gems", {1120, 600});
    const Ui::Element panel = Ui::AsPopUp(dialog);
    // The handlers hold the panel handle by value, because the local is gone by the time anyone
    // clicks.
    dialog.Close.OnClick([panel] { panel->Close(); });
    Ui::HudButton(stage.Offers, Icon::Gem, 84).Named("Free gems").OnClick([panel] { panel->Show(); });

    const auto gems = dialog.Body.Add<Pn_FreeCash>();
    Ui::Label(dialog.Body, "Each video pays more than the last, five times over.").Top(60, {.Top = 10});
    // The ladder of steps, and under it the button of the step that is due.
    const auto ladder = Ui::Row(dialog.Body, Ui::Gap).Bottom(150, {.Bottom = 10}).Aligned(At::Centre);
    for (const int amount : Steps) {
        const auto step = Ui::Plate(ladder, Ui::Palette::Card, 20).Size(170, 150);
        Ui::Picture(step, Icon::Gem, 64).Place(At::Top, {0, -14});
        Ui::Label(step, std::to_string(amount), Ui::Type::Heading).Bottom(56, {.Bottom = 10});
    }
    // One button for each step, in the same order as the ladder above. The amounts appear here
    // only as text: Btn_Cash is given none, so a change to Steps must be matched by what
    // Pn_FreeCash pays.
    for (const int amount : Steps) {
        const auto claim =
            Ui::Button(dialog.Buttons, fmt::format("Watch for {} gems", amount), Ui::Palette::Good, Icon::Video)
                .Size(440, Ui::ControlHeight);
        // Btn_Cash is handed over as a callback and not called on the click, so the click by
        // itself pays nothing.
        claim.OnClick([gems] { AdOffers::Watch(gems.Get(), "RW_FreeGems", [gems] { gems->Btn_Cash(); }); });
        // The order of this list is the order of Steps, so index 0 is the button for 25 gems and
        // index 4 the one for 50.
        gems->btn_cash.push_back(claim);
    }
}

void AddFollowUs(const CityStage& stage) {
    using Game::FollowUs::FollowUs;
    const Ui::DialogFrame dialog = Ui::Dialog(stage.Dialogs, "Follow Us", {1120, 520});
    const Ui::Element panel = Ui::AsPopUp(dialog);
    dialog.Close.OnClick([panel] { panel->Close(); });
    Ui::HudButton(stage.Offers, Icon::Globe, 84).Named("Follow us").OnClick([panel] { panel->Show(); });

    const auto follow = dialog.Body.Add<FollowUs>();
    // Starts empty, and the component keeps the handle so that it can write the text.
    follow->bonusText = Ui::Label(dialog.Body, "", Ui::Type::Heading).Stretch();
    follow->bonusText->Wrap = true;
    const auto pages = dialog.Buttons;
    Ui::Button(pages, "Community", Ui::Palette::Info, Icon::Chat).OnClick(follow, &FollowUs::openVkPage);
    Ui::Button(pages, "News", Ui::Palette::Info, Icon::Globe).OnClick(follow, &FollowUs::openFBPage);
    Ui::Button(pages, "Videos", Ui::Palette::Info, Icon::Video).OnClick(follow, &FollowUs::openYouTubePage);
}

/// A gem-priced item offered once at a discount, when a job that lent it hands it back.
void AddOneTimeOffer(CityStage& stage) {
    constexpr int Discount = 30;
    const auto offer = stage.AddManager<OneTimeOffer>("One-time offer");
    offer->discountPercentage = Discount;
    const Ui::DialogFrame dialog = Ui::Dialog(stage.Dialogs, "Only Now", {900, 620});
    offer->panel = dialog.Root.Hidden();
    // Closing counts as a refusal. It goes to MissOut just as "No thanks" does, so the manager
    // hears of it and the dialog isn't merely hidden.
    dialog.Close.OnClick(offer, &OneTimeOffer::MissOut);
    offer->itemImage = Ui::Picture(dialog.Body, Icon::Gift, 200).Place(At::Centre, {0, 40});
    const auto badge = Ui::Plate(dialog.Body, Ui::Palette::Danger, 20).Place(At::TopRight, {-30, -20}, {220, 60});
    offer->discountText = Ui::Label(badge, "", Ui::Type::Strong).Stretch();
    const auto price = Ui::Row(dialog.Body, 12).Bottom(60, {.Bottom = 10}).Aligned(At::Centre);
    Ui::Picture(price, Icon::Gem, 52);
    offer->priceText = Ui::Label(price, "", Ui::Type::Heading).Size(160, 60);
    Ui::Button(dialog.Buttons, "No thanks", Ui::Palette::Neutral).OnClick(offer, &OneTimeOffer::MissOut);
    Ui::Button(dialog.Buttons, "Buy", Ui::Palette::Good).Named("Buy it").OnClick(offer, &OneTimeOffer::Buy);
}

}  // namespace

void AddFreeOffers(CityStage& stage) {
    AddFreeGems(stage);
    AddFollowUs(stage);
    AddOneTimeOffer(stage);
}

}  // namespace Content
