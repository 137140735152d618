#include "content/services/Advertising.h"
#include "content/ui_kit/Painter.h"
#include "content/ui_kit/UiKit.h"
#include "game/services/promotion/CrossPromoConfig.h"
#include "game/services/promotion/CrossPromotionPanel.h"
#include "game/services/promotion/DevicesRestrictor.h"
#include "game/services/promotion/ExternalLinkFullscreen.h"
#include "game/services/promotion/OfflineAdsBanner.h"

namespace Content {

using namespace Engine;
namespace At = Ui::At;

namespace {

constexpr const char* PlaceholderLink = "https://example.com/";

/// Advertises a game that we made up, at any proportions.
Ref<Sprite> Poster(int width, int height) {
    return Ui::PaintSprite(fmt::format("Poster {}x{}", width, height), width, height, [=](Ui::Painter& p) {
        const float bottom = 100.0f * static_cast<float>(height) / static_cast<float>(width);
        const float size = std::min(11.0f, bottom / 2);
        p.Ink(Ui::Palette::Info, Ui::Palette::Special).Box({-1, -1}, {101, bottom + 1});
        p.Ink(Ui::Palette::Accent).Star({50, bottom / 2}, bottom * 0.45f, bottom * 0.3f, 12);
        p.Ink(Ui::Palette::Text).Text({50, bottom / 2}, size, "Ferry Frenzy");
    });
}

template <class Ad>
Ref<Ad> AddPoster(Ui::Parent parent, const std::string& name) {
    const auto sheet = Ui::CardButton(parent, Ui::Palette::Well).Named(name).Hidden();
    Ui::Picture(sheet, Poster(960, 540)).Stretch();
    const Ref<Ad> ad = sheet.template Add<Ad>();
    sheet.OnClick(ad, &Ad::Click);
    ad->CloseButton = Ui::IconButton(sheet, Ui::Icon::Close)
                          .Named("Close")
                          .Place(At::TopRight, {-Ui::Inset, -Ui::Inset})
                          .OnClick(ad, &Ad::CloseButtonClick);
    return ad;
}

void AddBanner(Ui::Parent parent) {
    const auto banner = Ui::Picture(parent, Poster(728, 90)).Named("Banner").Place(At::Bottom, {}, {728, 90}).Hidden();
    const auto ad = banner.Add<OfflineAdsBanner>();
    ad->Land = banner->Sprite;
    ad->Port = Poster(320, 50);
}

void AddPromotion(Ui::Parent parent) {
    const auto strip = Ui::CardButton(parent, Ui::Palette::Panel).Named("Promotion").Top(120);
    const auto panel = strip.Add<CrossPromotionPanel>();
    panel->imageComponent = Ui::Picture(strip, Poster(192, 192)).Place(At::Centre, {-280, 0}, {96, 96});
    panel->textComponent = Ui::Label(strip, "", Ui::Type::Heading);
    strip.OnClick(panel, &CrossPromotionPanel::GoToLink);
    Ui::IconButton(strip, Ui::Icon::Close)
        .Place(At::Right, {-Ui::Gap, 0})
        .OnClick(panel, &CrossPromotionPanel::HidePromo);

    static const auto config = MakeAsset<CrossPromoConfig>("Promotion");
    config->GameIconSprite = panel->imageComponent->Sprite;
    config->PromoLink = PlaceholderLink;
    panel->config = config;
}

}  // namespace

void AddHouseAds(CityStage& stage) {
    const auto ads = Ui::Group(stage.Dialogs, "House ads").Hidden();
    stage.AddManager<Velmo::Top::Global::Control::DevicesRestrictor>("House ads")->adsObject = ads;
    AddPromotion(ads);
    AddBanner(ads);
    AddPoster<OfflineAdsFullscreen>(ads, "Poster");
    AddPoster<ExternalLinkFullscreen>(ads, "Poster with a link")->ExternalLink = PlaceholderLink;
}

}  // namespace Content
