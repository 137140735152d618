/*
 * Builds the game's own advertising from one set of parts for two places: hidden in the city, and
 * in a scene where it can be seen at work. `AddPoster`, `AddBanner` and `AddPromotion` each join
 * painted pictures to a game component, and the two public functions decide what is shown and what
 * opens it. In both places the ads hang from one group that starts hidden and is handed to a
 * `DevicesRestrictor` outside it. Only the separate scene adds buttons, a turner for the banner
 * and a receiver for the posters' results.
 */
#include "content/services/Advertising.h"

#include <optional>
#include <utility>

#include "content/ui_kit/Painter.h"
#include "content/ui_kit/UiKit.h"
#include "engine/render/Screen.h"
#include "engine/ui/Rectangle.h"
#include "game/services/promotion/CrossPromoConfig.h"
#include "game/services/promotion/CrossPromotionPanel.h"
#include "game/services/promotion/DevicesRestrictor.h"
#include "game/services/promotion/ExternalLinkFullscreen.h"
#include "game/services/promotion/OfflineAdsBanner.h"
#include "game/services/promotion/RewardedAds.h"

namespace Content {

using namespace Engine;
using Velmo::Top::Global::Control::DevicesRestrictor;
namespace At = Ui::At;

namespace {

constexpr const char* PlaceholderLink = "https://example.com/";
// Both the size on the canvas and, through `PosterOf`, that of the painted picture, so a banner
// keeps its proportions.
constexpr Vec2 LandBanner{728, 90};
constexpr Vec2 PortBanner{320, 50};

/// Advertises a game that we made up, at any proportions.
Ref<Sprite> Poster(int width, int height) {
    return Ui::PaintSprite(fmt::format("Poster {}x{}", width, height), width, height, [=](Ui::Painter& p) {
        // The width counts as 100 units and the height follows: 56.25 for 960x540, about 12.4 for
        // 728x90. The width must not be 0.
        const float bottom = 100.0f * static_cast<float>(height) / static_cast<float>(width);
        // The text is 11 units high at most, and half the height on a flat banner: about 6.2 for
        // 728x90.
        const float size = std::min(11.0f, bottom / 2);
        // Goes one unit past each edge, so that the background leaves no rim.
        p.Ink(Ui::Palette::Info, Ui::Palette::Special).Box({-1, -1}, {101, bottom + 1});
        p.Ink(Ui::Palette::Accent).Star({50, bottom / 2}, bottom * 0.45f, bottom * 0.3f, 12);
        p.Ink(Ui::Palette::Text).Text({50, bottom / 2}, size, "Ferry Frenzy");
    });
}

Ref<Sprite> PosterOf(Vec2 size) {
    return Poster(static_cast<int>(size.x), static_cast<int>(size.y));
}

// `Ad` needs `Click`, `CloseButtonClick` and a `CloseButton`. The whole sheet is a button, with
// the cross as a second one on it. It starts hidden, and the component is returned so that the
// caller can show it or give it a link.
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

// Starts in the wide form, with the same sprite on show as in `Land`. The element is returned and
// not the component, since the city has to hide it.
Ui::Built<Gui::Image> AddBanner(Ui::Parent parent) {
    const auto banner = Ui::Picture(parent, PosterOf(LandBanner)).Named("Banner").Place(At::Bottom, {}, LandBanner);
    const auto ad = banner.Add<OfflineAdsBanner>();
    ad->Land = banner->Sprite;
    ad->Port = PosterOf(PortBanner);
    return banner;
}

// The strip is built alike in both cases; `shown` decides only `ShowPromo` and the asset's name.
void AddPromotion(Ui::Parent parent, bool shown) {
    const auto strip = Ui::CardButton(parent, Ui::Palette::Panel).Named("Promotion").Top(120);
    const auto panel = strip.Add<CrossPromotionPanel>();
    panel->imageComponent = Ui::Picture(strip, Poster(192, 192)).Place(At::Centre, {-280, 0}, {96, 96});
    panel->textComponent = Ui::Label(strip, "", Ui::Type::Heading);
    strip.OnClick(panel, &CrossPromotionPanel::GoToLink);
    Ui::IconButton(strip, Ui::Icon::Close)
        .Named("Hide the promotion")
        .Place(At::Right, {-Ui::Gap, 0})
        .OnClick(panel, &CrossPromotionPanel::HidePromo);

    const auto config = MakeAsset<CrossPromoConfig>(shown ? "Promotion" : "Promotion, switched off");
    config->ShowPromo = shown;
    config->GameIconSprite = panel->imageComponent->Sprite;
    config->PromoLink = PlaceholderLink;
    panel->config = config;
}

/// Gives the banner the picture for the way the screen is held, as the screen changes.
class BannerTurner : public Component {
public:
    // Has to be set before the first frame, which already uses it.
    Ref<OfflineAdsBanner> banner;

    void EachFrame() override {
        const bool isTall = Screen::Height() > Screen::Width();
        // At first `wasTall` is empty and equals neither value, so the first frame sets the banner
        // whatever the screen. Later frames act only on a turn: from 1920x1080 to 1080x1920 the
        // banner goes from 728x90 to 320x50. A square screen counts as wide.
        if (isTall == wasTall) return;
        wasTall = isTall;
        banner->SetOrientation(isTall ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft);
        // The size has to change along with the picture, whose proportions differ between the two
        // forms.
        Gui::Rectangle::Of(banner->Object())->SetSizeDelta(isTall ? PortBanner : LandBanner);
    }

private:
    std::optional<bool> wasTall;
};

}  // namespace

void AddHouseAds(CityStage& stage) {
    const auto ads = Ui::Group(stage.Dialogs, "House ads").Hidden();
    // The restrictor sits among the managers, outside the group that it is given, so it is awake
    // although the group is off.
    stage.AddManager<DevicesRestrictor>("House ads")->adsObject = ads;
    AddPromotion(ads, false);
    AddBanner(ads).Hidden();
    AddPoster<OfflineAdsFullscreen>(ads, "Poster");
    AddPoster<ExternalLinkFullscreen>(ads, "Poster with a link")->ExternalLink = PlaceholderLink;
}

void BuildHouseAdsScene() {
    const auto canvas = Ui::Canvas("Canvas");
    Ui::Backdrop(canvas, Ui::Palette::Well);
    Ui::Label(canvas, "The game's own ads", Ui::Type::Title).Place(At::Centre, {0, 200}, {1200, 100});

    const auto ads = Ui::Group(canvas, "House ads").Hidden();
    SceneObject::Create("Device check")->AddComponent<DevicesRestrictor>()->adsObject = ads;
    const auto buttons = Ui::Row(ads).Place(At::Centre, {}, {1200, Ui::ControlHeight});
    AddPromotion(ads, true);
    const auto banner = AddBanner(ads);
    SceneObject::Create("Banner turner")->AddComponent<BannerTurner>()->banner =
        banner->GetComponent<OfflineAdsBanner>();

    // What the posters report reaches the stand-by rewarded ad, which pays nothing for it.
    const auto rewarded = SceneObject::Create("Rewarded ads")->AddComponent<RewardedAds>();
    const auto poster = AddPoster<OfflineAdsFullscreen>(ads, "Poster");
    const auto linked = AddPoster<ExternalLinkFullscreen>(ads, "Poster with a link");
    linked->ExternalLink = PlaceholderLink;
    // The list needs pairs of one type, so the linked poster is converted to a reference to the
    // plain kind. It remains the same poster.
    for (const auto& [label, ad] : {std::pair("Show the poster", poster),
                                    std::pair("Show the poster with a link", Ref<OfflineAdsFullscreen>(linked))}) {
        // Both references are captured by value, because the click comes after this function has
        // returned.
        Ui::Button(buttons, label, Ui::Palette::Info).Size(560, Ui::ControlHeight).OnClick([ad, rewarded] {
            ad->ShowAd([rewarded](AdsResult result) { rewarded->Callback(result); });
        });
    }
}

}  // namespace Content
