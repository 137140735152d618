/*
 * Builds what the player sees before the game proper: the splash with its progress bar and
 * spinner, the transition that covers a change of screen, and the home menu with the hero posed
 * behind it. BuildSplashScene also creates the dispatcher, the service objects and the transition.
 * AddHomeScreen needs a stage with its screens and ties the showcase to the showing and hiding of
 * the home panel. Splash and transition share one painted poster, so they look alike.
 */
#include "content/city/Places.h"
#include "content/economy/Rewards.h"
#include "content/foundation/Foundation.h"
#include "content/foundation/Globals.h"
#include "content/foundation/Posters.h"
#include "content/interface/Panels.h"
#include "content/kit/Daylight.h"
#include "content/people/Cast.h"
#include "content/people/Clips.h"
#include "content/people/Person.h"
#include "content/people/Skeleton.h"
#include "content/services/ServiceObjects.h"
#include "content/ui_kit/Painter.h"
#include "content/world/WorldLayers.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/system/Application.h"
#include "game/foundation/startup/HomeScene.h"
#include "game/foundation/startup/LoadingData.h"
#include "game/foundation/startup/SplashScene.h"
#include "game/foundation/updates/ManagerUpdateDispatcher.h"
#include "game/ui/effects/GifAnimator.h"
#include "game/ui/effects/ShineAnimation.h"
#include "game/ui/effects/Shining.h"
#include "game/ui/effects/UIColorShine.h"
#include "game/ui/state/TransitionManager.h"
#include "packages/ui_effects/Shaders.h"

namespace Content {

using namespace Engine;
using Kr::Scripts::UIState;
namespace At = Ui::At;

namespace {

// Sorting orders, above the city's own canvas.
constexpr int SplashOrder = 500;
// Higher than the splash, so that the transition can cover it too.
constexpr int TransitionOrder = 600;

// Paints sky, sun and two rows of houses. Coordinates run from 0 to 100 both ways whatever the
// size in pixels, with y growing downwards, so a house of height 24 reaches from 33 down to 57.
Ref<Sprite> Skyline() {
    return Ui::PaintSprite("Skyline", 960, 540, [](Ui::Painter& painter) {
        constexpr float Bottom = 57;
        painter.Ink(Color::Hex(0x16214A), Color::Hex(0xF08A4B)).Box({-1, -1}, {101, Bottom});
        painter.Ink(Color::Hex(0xFFD98A)).Circle({72, 38}, 8);
        // A fixed seed gives the same houses at every call, which matters because each Poster
        // paints its own copy. Adding, removing or reordering draws changes the whole skyline.
        RandomStream dice(7);
        // The taller row is painted first, so that the lower one stands in front of it. Heights
        // run from 55 to 100 percent of the tallest: 13.2 to 24 behind, 9.35 to 17 in front.
        for (const auto& [color, tallest] :
             {std::pair(Color::Hex(0x53406B), 24.0f), std::pair(Ui::Palette::Well, 17.0f)}) {
            // The step uses the width drawn in the body, so the houses stand side by side, and the
            // last one always reaches past the right edge. The extra 0.2 makes neighbours overlap,
            // so no sky shows in the seams.
            for (float x = -1, width = 0; x < 100; x += width) {
                width = dice.Range(3.0f, 6.5f);
                painter.Ink(color).Box({x, Bottom - dice.Range(tallest * 0.55f, tallest)}, {x + width + 0.2f, Bottom});
            }
        }
    });
}

/// A ring of dots whose bright one goes round, a frame at a time, on real time: the splash shows that it is at work
/// even while a step of the loading holds the bar still.
Ui::Built<Gui::Image> AddSpinner(Ui::Parent parent) {
    // Eight frames of 0.09 s make one turn in 0.72 s.
    constexpr int Dots = 8;
    constexpr float FrameSeconds = 0.09f;
    const auto image = Ui::Picture(parent, Ref<Sprite>{}, {64, 64}).Named("Spinner");
    const auto animator = image.Add<GifAnimator>();
    animator->m_TargetImage = image;
    for (int lit = 0; lit < Dots; ++lit) {
        const auto frame = Ui::PaintSprite("Spinner " + std::to_string(lit), 96, 96, [lit](Ui::Painter& painter) {
            for (int dot = 0; dot < Dots; ++dot) {
                // The dots behind the bright one fade, so that it seems to leave a trail.
                const int behind = (lit - dot + Dots) % Dots;
                // Adding Dots before the remainder keeps the distance from going negative: with
                // dot 0 lit, dot 7 is 1 behind and dot 1 is 7 behind. The alpha falls from 1
                // through 0.7 and 0.4, then stays at 0.25, so no dot vanishes.
                painter.Ink(Color::White.WithAlpha(std::max(0.25f, 1 - 0.3f * static_cast<float>(behind))))
                    .Circle(Ui::Painter::OnCircle({50, 50}, 36, 360.0f * static_cast<float>(dot) / Dots), 9);
            }
        });
        animator->m_Images.push_back({frame, FrameSeconds});
    }
    // The picture was made without a sprite, so it shows the first frame until the animator moves
    // on.
    image->Sprite = animator->m_Images.front().Frame;
    return image;
}

void AddTransition() {
    const auto canvas = Ui::Canvas("Transition", TransitionOrder);
    canvas.Add<Kr::Scripts::TransitionManager>()->transition = Ui::AsFadingPanel(Poster(canvas));
}

/// The hero and his vehicle on the square downtown, with a camera and a sun of their own.
Ref<SceneObject> BuildShowcase(Ref<Kr::Scripts::HomeScene> home) {
    const auto showcase = home->Object().AddChild("Showcase", Places::CivicSquare() + Vec3(-7, 0, -16));
    const auto camera =
        showcase->AddChild("Camera", {-1.2f, 1.05f, -4.2f}, Quat::FromEuler(-7, 4, 0))->AddComponent<Camera>();
    camera->Depth = 1;
    camera->FieldOfView = 50;
    // Everything except the markers of the minimap layer.
    camera->CullingMask = ~LayerMask::Of({Layer::MiniMap});
    AddSun(showcase->AddChild("Sun"));

    const auto hero = showcase->AddChild("Hero", {}, Quat::FromYaw(200));
    People::BuildPerson(hero, People::Cast::Hero());
    People::AddHumanAnimator(hero, AnimationGraph::Playing(People::Clip("LookAround")));
    // The layer goes to the whole tree, so this has to follow BuildPerson; parts added later would
    // not get it.
    hero->SetLayerOfTree(Layer::Ui);

    home->attachVehicle = showcase->AddChild("Vehicle", {2.6f, 0, 3.6f}, Quat::FromYaw(235));
    return showcase;
}

/// A shine that crosses its picture in 1.2 s and comes back every 5 s, for as long as a player stays on a menu.
Curve RepeatedGlint() {
    // The first pass runs from 0.5 s to 1.7 s, the next from 5.5 s to 6.7 s. With 240 passes of 5
    // s the curve covers 20 minutes, in 720 keys.
    constexpr float Period = 5, Crossing = 1.2f, Passes = 240;
    Curve glint;
    for (float pass = 0; pass < Passes; ++pass) {
        const float start = 0.5f + pass * Period;
        // The line from -0.2 to 1.2 rises 1.4 in 1.2 s. Giving that slope to both ends keeps the
        // crossing at an even speed.
        const float slope = 1.4f / Crossing;
        glint.Keys.push_back({start, -0.2f, 0, slope});
        glint.Keys.push_back({start + Crossing, 1.2f, slope, 0});
        // The return takes 0.01 s; without this key the shine would drift slowly back until the
        // next pass.
        glint.Keys.push_back({start + Crossing + 0.01f, -0.2f, 0, 0});
    }
    return glint;
}

}  // namespace

Ui::Built<Gui::Label> Title(Ui::Parent parent, float size) {
    return Ui::HudLabel(parent, "TALL<color=#FFBE2E>GATE</color>", {size, true});
}

Ui::Built<Gui::Image> Poster(Ui::Parent parent, bool titled) {
    const auto poster = Ui::Backdrop(parent, Color::White).Named("Poster");
    poster->Sprite = Skyline();
    if (titled) Title(poster, 170).Place(At::Centre, {0, 230}, {1400, 220});
    return poster;
}

Ui::Built<Gui::Slider> ProgressBar(Ui::Parent parent) {
    const auto bar = Ui::Slider(parent);
    bar->Interactable = false;
    bar->Handle->Object().SetActive(false);
    // The track is found by its name, so renaming it in Ui::Slider would break this bar.
    bar.Object()->FindDescendant("Track")->GetComponent<Gui::Image>()->Tint = Color::White.WithAlpha(0.3f);
    return bar;
}

void BuildSplashScene() {
    const auto canvas = Ui::Canvas("Splash", SplashOrder);
    const auto splash = canvas.Add<SplashScene>();
    splash->rootObjectSplashScene = canvas;
    const auto poster = Poster(canvas);
    // Bar and spinner are children of the poster, so they go wherever it goes.
    splash->slider = ProgressBar(poster).Named("Loading").Place(At::Bottom, {0, 70}, {900, 56});
    AddSpinner(poster).Place(At::Bottom, {500, 66});
    canvas.Add<LoadingData>();
    SceneObject::Create("Dispatcher")->AddComponent<Kr::Scripts::ManagerUpdateDispatcher>();
    AddServiceObjects();
    AddTransition();
}

void AddHomeScreen(CityStage& stage) {
    const auto home = SceneObject::Create("Home screen")->AddComponent<Kr::Scripts::HomeScene>();
    const auto showcase = BuildShowcase(home);

    const auto screen = Ui::Backdrop(stage.Screens, Color::Clear).Named("Home");
    // Puts Home ahead of the screens already on the stage.
    screen.Object()->SetSiblingIndex(0);
    home->homeContainer = Ui::AsPanel(screen, UIState::Home);
    // Makes a handler that switches the showcase. The reference is tested when the event fires,
    // not when it is bound, so an event after the showcase has gone does nothing.
    const auto show = [showcase](bool shown) {
        return [showcase, shown] {
            if (showcase) showcase->SetActive(shown);
        };
    };
    home->homeContainer->onShowEvent.Bind(show(true));
    home->homeContainer->onHideEvent.Bind(show(false));

    const auto menu = Ui::Plate(screen, Ui::Palette::Glass, 32).Named("Menu").Place(At::Left, {70, -60}, {620, 880});
    Title(menu, 96).Place(At::Top, {0, -40}, {560, 130});
    const auto buttons = Ui::Column(menu).Stretch({50, 50, 50, 210});
    const auto play = Ui::Button(buttons, "Play", Ui::Palette::Accent, Ui::Icon::Play)
                          .Size(0, 130)
                          .OnClick([panel = home->homeContainer] { panel->Close(); });
    // A glint crosses the Play button every few seconds, and a slower shine runs over the rewards button.
    play.Object()->GetComponent<Gui::Image>()->Material = Material::Create(UiEffects::Shaders::Sweep());
    play.Add<Shining>()->shiningTime = 1.5f;
    Ui::Button(buttons, "Shop", Ui::Palette::Info, Ui::Icon::Cart).Size(0, 100).OnClick([] {
        OpenShopEvent()->Raise();
    });
    // The capture is evaluated while the menu is built, so the rewards dialog is made once here
    // and a click only shows it.
    const auto rewards = Ui::Button(buttons, "Daily Rewards", Ui::Palette::Good, Ui::Icon::Calendar)
                             .Size(0, 100)
                             .OnClick([rewards = AddDailyRewards(stage)] { rewards->Show(); });
    const auto glint = rewards.Add<UIColorShine>();
    glint->m_Shader = UiEffects::Shaders::Shine();
    glint->shineWidth = 0.12f;
    glint->shineEmission = 0.35f;
    rewards.Add<ShineAnimation>()->animCurve = RepeatedGlint();
    Ui::Button(buttons, "Settings", Ui::Palette::Neutral, Ui::Icon::Settings).Size(0, 100).OnClick([] {
        OpenSettingsEvent()->Raise();
    });
    Ui::Button(buttons, "Quit", Ui::Palette::Neutral, Ui::Icon::Door).Size(0, 100).OnClick(Application::Quit);
}

}  // namespace Content
