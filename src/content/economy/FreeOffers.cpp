#include "content/economy/FreeOffers.h"

#include <array>

#include "content/interface/Panels.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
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
    for (const int amount : Steps) {
        const auto claim =
            Ui::Button(dialog.Buttons, fmt::format("Watch for {} gems", amount), Ui::Palette::Good, Icon::Video)
                .Size(440, Ui::ControlHeight);
        claim.OnClick([gems] { AdOffers::Watch(gems.Get(), "RW_FreeGems", [gems] { gems->Btn_Cash(); }); });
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
    follow->bonusText = Ui::Label(dialog.Body, "", Ui::Type::Heading).Stretch();
    follow->bonusText->Wrap = true;
    const auto pages = dialog.Buttons;
    Ui::Button(pages, "Community", Ui::Palette::Info, Icon::Chat).OnClick(follow, &FollowUs::openVkPage);
    Ui::Button(pages, "News", Ui::Palette::Info, Icon::Globe).OnClick(follow, &FollowUs::openFBPage);
    Ui::Button(pages, "Videos", Ui::Palette::Info, Icon::Video).OnClick(follow, &FollowUs::openYouTubePage);
}

}  // namespace

void AddFreeOffers(CityStage& stage) {
    AddFreeGems(stage);
    AddFollowUs(stage);
}

}  // namespace Content
