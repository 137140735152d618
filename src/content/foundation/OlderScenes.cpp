// The older way into the game: the privacy gate, the menu with its level list, and the device benchmark that a first
// launch passes through on its way to the menu. `tallgate --scene Privacy` starts there.

#include "content/foundation/Foundation.h"
#include "content/foundation/Posters.h"
#include "content/interface/Panels.h"
#include "content/kit/Daylight.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Models.h"
#include "content/kit/Palette.h"
#include "content/services/ServiceObjects.h"
#include "content/sounds/Sounds.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/foundation/audio/LocalSoundManager.h"
#include "game/foundation/benchmark/CPUTest.h"
#include "game/foundation/benchmark/FpsTest.h"
#include "game/foundation/benchmark/InstantiateTest.h"
#include "game/foundation/benchmark/PerformanceDetecting.h"
#include "game/foundation/benchmark/PerformanceDetectingManager.h"
#include "game/foundation/startup/AsyncSceneLoader.h"
#include "game/foundation/startup/LoadSceneController.h"
#include "game/foundation/startup/PrivacyPolicyManager.h"
#include "game/ui/dialogs/PrivacyViewController.h"
#include "game/ui/dialogs/UniversalYesNoPanel.h"
#include "game/ui/menus/LevelButtonController.h"
#include "game/ui/menus/LevelSelectManager.h"
#include "game/ui/menus/MenuPanelManager.h"
#include "game/ui/menus/MenuPreSetter.h"
#include "game/ui/menus/UIMenu.h"

namespace Content {

using namespace Engine;
namespace At = Ui::At;
using Game::GlobalComponent::PerformanceDetecting;
using Game::UI::UIMenu;

namespace {

// Shared by the privacy gate and the menu's notice, so both lead to the same policy.
constexpr const char* PolicyAddress = "https://tallgate.example/privacy";
constexpr int MenuOrder = 100;
constexpr int Levels = 6;
constexpr int StarsPerLevel = 3;
// The benchmark waits as long again before it loads the menu.
constexpr float BenchmarkDelay = 0.5f;  ///< Seconds of the menu before the benchmark takes over.
constexpr float CrateMass = 30;         ///< Kilograms.

// Centred unless an offset is given. The result can be placed again, as the menu's side pages do
// to move to the right.
Ui::Built<Gui::Image> Card(Ui::Parent parent, const std::string& name, Vec2 size, Vec2 offset = {}) {
    return Ui::Plate(parent, Ui::Palette::Glass, 32).Named(name).Place(At::Centre, offset, size);
}

Ui::Built<Gui::Button> MenuButton(Ui::Parent parent, const std::string& text, Color color = Ui::Palette::Neutral,
                                  Ui::Icon icon = Ui::Icon::None) {
    return Ui::Button(parent, text, color, icon).Size(0, 92);
}

/// A page of the menu, which its panel manager opens and closes.
Ref<Animator> AnimatedPanel(Ui::Parent parent, const std::string& name) {
    // Returns the animator and not the group, because the panel manager and the menu hold their
    // pages as animators. Callers reach the page itself through its Object().
    const auto page = Ui::Group(parent, name);
    return page.Add<Animator>();
}

// The privacy gate.

void BuildPrivacyScene() {
    using Velmo::Top::Common::PrivacyPolicy::PrivacyPolicyManager;
    // This scene can be the first one to run, so it adds the service objects itself rather than
    // count on an earlier scene.
    AddServiceObjects();
    const auto canvas = Ui::Canvas("Privacy", MenuOrder);
    // The gate sits on the canvas, and all three buttons below call it. This function only lays
    // out the card; what follows a choice is up to the gate.
    const auto gate = canvas.Add<PrivacyPolicyManager>();
    gate->policyLink = PolicyAddress;

    // Below the game's name.
    const auto card = Card(Poster(canvas), "Policy", {1100, 480}, {0, -160});
    const auto column = Ui::Column(card).Padded(Ui::Margins::All(48));
    Ui::Label(column, "Before you play", Ui::Type::Title).Size(0, 80);
    Ui::Paragraph(column,
                  "Tallgate keeps your progress and settings on this device, and shows advertisements that "
                  "pay for the game. Please read how we treat your data and accept the policy to go on.");
    // Takes up the spare height, which keeps the buttons at the foot of the card however long the
    // text runs.
    Ui::Spacer(column);
    const auto buttons = Ui::Row(column).Size(0, 92);
    Ui::Button(buttons, "Leave", Ui::Palette::Neutral).OnClick(gate, &PrivacyPolicyManager::CloseButtonClicked);
    Ui::Button(buttons, "Read the policy", Ui::Palette::Info)
        .OnClick(gate, &PrivacyPolicyManager::ShowPrivatePolicyClicked);
    Ui::Button(buttons, "Accept", Ui::Palette::Accent, Ui::Icon::Check)
        .OnClick(gate, &PrivacyPolicyManager::AcceptButtonClicked);
}

// The menu.

Ref<SceneObject> LevelButtonTemplate() {
    // A template for the level list to copy, so nothing here depends on a particular level: the
    // number's text is empty and the stars are hidden.
    const auto root = SceneObject::CreateTemplate("Level");
    const auto frame = Ui::Frame(root).Size(220, 200);
    const auto button = Ui::CardButton(frame, Ui::Palette::Card);
    // The controller goes on the root, while the button it listens to is inside the frame.
    const auto level = root->AddComponent<LevelButtonController>();
    level->Button = button;
    button.OnClick(level, &LevelButtonController::SelectLevel);
    level->LevelText = Ui::Label(button, "", {64, true}).Place(At::Centre, {0, 24}, {200, 90});
    const auto stars = Ui::Row(button, 4).Place(At::Bottom, {0, 18}, {180, 48});
    // Stars are stored from left to right, so an index in the list matches a place in the row.
    for (int star = 0; star < StarsPerLevel; ++star)
        level->Stars.push_back(Ui::Picture(stars, Ui::Icon::Star, 44).Tinted(Ui::Palette::Accent).Hidden().Object());
    return root;
}

/// The level list, which opens from the main page and leads into the city.
Ref<Animator> AddLevelsPage(Ui::Parent pages, Ref<MenuPanelManager> panels, Ref<Animator> loading) {
    // Needs the panel manager and the loading page ready made, since it hands both to the level
    // list.
    const auto page = AnimatedPanel(pages, "Levels");
    const auto card = Card(page->Object(), "Level list", {1000, 640});
    Ui::Label(card, "Choose a level", Ui::Type::Title).Place(At::Top, {0, -30}, {700, 80});
    const auto grid = Ui::Grid(card, {220, 200}).Place(At::Centre, {0, -10}, {720, 420});
    // The manager goes on the grid itself and gets its template and its count of levels here; no
    // level button is placed by hand.
    grid.Add<LevelSelectManager>([&](LevelSelectManager& manager) {
        manager.MenuPanelManager = panels;
        manager.LoadingPanel = loading;
        manager.LevelButtonTemplate = LevelButtonTemplate();
        manager.LevelsCount = Levels;
    });
    Ui::IconButton(card, Ui::Icon::Left)
        .Named("Back to the menu")
        .Place(At::TopLeft, {24, -24})
        .OnClick([panels, page] { panels->SwitchPanel(page); });
    // Pages start inactive, and opening one is the panel manager's work.
    page->Object().SetActive(false);
    return page;
}

// Ties three things together: the controller gets the loader, and the loader gets the bar on this
// page. The controller must exist before this call, though its scene may be set at any time before
// loading starts.
Ref<Animator> AddLoadingPage(Ui::Parent pages, Ref<LoadSceneController> controller) {
    const auto page = AnimatedPanel(pages, "Loading page");
    const auto card = Card(page->Object(), "Loading", {900, 260});
    Ui::Label(card, "Loading the city…", Ui::Type::Title).Place(At::Top, {0, -40}, {800, 80});
    const auto loader = page->Object().AddComponent<AsyncSceneLoader>();
    loader->m_Slider = ProgressBar(card).Named("Loading bar").Place(At::Bottom, {0, 50}, {760, 56});
    controller->Loader = loader;
    page->Object().SetActive(false);
    return page;
}

void AddVolumes(Ui::Parent rows) {
    using SoundType = Game::Managers::SoundManager::SoundType;
    // Both sliders share this one sound manager. Each names the kind of sound that it shows and
    // the setter that it calls, and the two must agree, or a slider would show one volume and
    // change another.
    const auto sound = rows.Object->AddComponent<LocalSoundManager>();
    AddVolumeSlider(rows, "Sound", SoundType::Sound, sound, &LocalSoundManager::SetSoundVolume);
    AddVolumeSlider(rows, "Music", SoundType::Music, sound, &LocalSoundManager::SetMusicVolume);
}

void AddYesNoPanel(Ui::Parent parent) {
    using Game::UI::UniversalYesNoPanel;
    // The component sits on the parent, not on the dialog, so it stays active while the dialog
    // that it shows is hidden.
    const auto offer = parent.Object->AddComponent<UniversalYesNoPanel>();
    const Ui::DialogFrame dialog = Ui::Dialog(parent, "Question", {860, 440});
    // Without the close button, the question can only be answered through No or Yes.
    dialog.Close.Hidden();
    offer->Content = dialog.Root.Hidden();
    // The title serves twice, as the header's text and as the header element itself.
    offer->HeaderContent = dialog.Title;
    offer->HeaderText = dialog.Title;
    offer->MessageText = Ui::Paragraph(Ui::Column(dialog.Body), "").Aligned(At::Top);
    const auto no =
        Ui::Button(dialog.Buttons, "No", Ui::Palette::Neutral).OnClick(offer, &UniversalYesNoPanel::NoClick);
    offer->YesButton = Ui::Button(dialog.Buttons, "Yes").OnClick(offer, &UniversalYesNoPanel::YesClick);
    // The Yes button's image is the master background and the No button's is the slave, each with
    // its own colour below. Swapping the buttons means swapping these as well.
    offer->m_MasterBackground = offer->YesButton->GetComponent<Gui::Image>();
    offer->m_SlaveBackground = no->GetComponent<Gui::Image>();
    offer->m_MasterColor = Ui::Swatch(Ui::Palette::Accent);
    offer->m_SlaveColor = Ui::Swatch(Ui::Palette::Neutral);
}

/// The privacy notice that the menu shows once, after the first benchmark.
void AddPrivacyNotice(Ui::Parent parent) {
    const Ui::DialogFrame dialog = Ui::Dialog(parent, "Your privacy", {900, 480});
    dialog.Close.Hidden();
    // The controller lives on the dialog's own root, which is also its canvas group. Unlike the
    // yes-or-no question, the dialog is not hidden here.
    const auto notice = dialog.Root.Named("Privacy notice").Add<PrivacyViewController>();
    notice->m_Link = PolicyAddress;
    notice->m_CanvasGroup = dialog.Root;
    notice->m_AcceptSound = SoundClip(Sound::Success);
    Ui::Paragraph(Ui::Column(dialog.Body), "Please confirm that you have read our privacy policy.").Aligned(At::Top);
    Ui::Button(dialog.Buttons, "Read it", Ui::Palette::Info).OnClick(notice, &PrivacyViewController::OpenLink);
    Ui::Button(dialog.Buttons, "Confirm", Ui::Palette::Accent, Ui::Icon::Check)
        .OnClick(notice, &PrivacyViewController::Confirm);
}

// Order matters in places: the services and managers come first, then the pages, then the buttons
// that refer to them. The pages group carries the panel manager, the menu and the city's loader,
// so these stay active whichever page is open.
void BuildMenuScene() {
    AddServiceObjects();
    AddLocalisation();
    const auto managers = SceneObject::Create("Managers");
    AddPoolAndDispatcher(managers);
    AddBackgroundMusic(managers);

    const auto canvas = Ui::Canvas("Menu", MenuOrder);
    const auto backdrop = Poster(canvas, false);
    const auto pages = Ui::Group(backdrop, "Pages");
    const auto panels = pages.Add<MenuPanelManager>();
    const auto menu = pages.Add<UIMenu>();

    // What loads the city, and the benchmark gate beside it.
    const auto game = pages.Add<LoadSceneController>();
    game->SceneToLoad = Constants::Scenes::Game;
    menu->SceneController = game;
    menu->PanelManager = panels;
    const auto gate = managers->AddChild("Benchmark gate");
    // Set up before the detecting manager joins it on the same object, so the manager finds a
    // loader that already knows its scene and its delay.
    gate->AddComponent<LoadSceneController>([](LoadSceneController& load) {
        load.SceneToLoad = Constants::Scenes::PerformanceDetecting;
        load.Delay = BenchmarkDelay;
    });
    gate->AddComponent<Game::GlobalComponent::PerformanceDetectingManager>()->MenuPanelManager = panels;

    // The main page: buttons on the left, and the pages that replace them on the right.
    const auto main = AnimatedPanel(pages, "Main");
    // The manager is told which page to open first, and for that the page must exist by now.
    panels->FirstOpen = main;
    // Must come before the levels page, which is given the menu's loading panel in the next step
    // and would otherwise receive an empty reference.
    menu->LoadingPanel = AddLoadingPage(pages, game);
    const auto levels = AddLevelsPage(pages, panels, menu->LoadingPanel);
    // Holds the levels page, for when the menu is asked to open on it instead of the main page.
    pages.Add<MenuPreSetter>([&](MenuPreSetter& preset) {
        preset.MenuPanelManager = panels;
        preset.LevelsPanel = levels;
    });

    const auto side =
        Ui::Plate(main->Object(), Ui::Palette::Glass, 32).Named("Buttons").Place(At::Left, {70, 0}, {560, 900});
    menu->UIButton = side.Object();
    Title(side, 96).Place(At::Top, {0, -40}, {520, 130});
    // The last margin clears the title, which ends 40 + 130 = 170 below the top, so 200 leaves a
    // gap of 30. The side pages do the same with 140 under a heading that ends at 110.
    const auto buttons = Ui::Column(side).Padded({36, 36, 36, 200});
    // Levels is a whole page and goes through the panel manager. Settings, credits and gems are
    // cards within the main page and go through the menu instead.
    MenuButton(buttons, "Levels", Ui::Palette::Accent, Ui::Icon::Play).OnClick([panels, levels] {
        panels->SwitchPanel(levels);
    });
    MenuButton(buttons, "New game", Ui::Palette::Info, Ui::Icon::Reload).OnClick(menu, &UIMenu::StartNewGame);
    MenuButton(buttons, "Settings", Ui::Palette::Neutral, Ui::Icon::Settings).OnClick(menu, &UIMenu::OnClickSetting);
    MenuButton(buttons, "Credits", Ui::Palette::Neutral, Ui::Icon::Info).OnClick(menu, &UIMenu::OnClickCredits);
    MenuButton(buttons, "Gems", Ui::Palette::Neutral, Ui::Icon::Gem).OnClick(menu, &UIMenu::OnClickGem);
    MenuButton(buttons, "Quit", Ui::Palette::Neutral, Ui::Icon::Door).OnClick(menu, &UIMenu::CloseApplication);

    // Builds a titled card on the right of the main page and leaves it inactive. All three cards
    // take the same place, so only one should be open at a time.
    const auto page = [&](const std::string& name, const std::string& title) {
        const auto card = Card(main->Object(), name, {900, 620}).Place(At::Right, {-90, 0});
        Ui::Label(card, title, Ui::Type::Title).Place(At::Top, {0, -30}, {700, 80});
        card.Object()->SetActive(false);
        return card;
    };
    const auto settings = page("Menu settings", "Settings");
    AddVolumes(Ui::Column(settings).Padded({60, 60, 60, 140}));
    menu->UISetting = settings.Object();
    const auto credits = page("Credits page", "Credits");
    Ui::Paragraph(Ui::Column(credits).Padded({60, 60, 60, 140}),
                  "Made by the Tallgate team. Every picture, sound and tune was made for the game.");
    menu->UICredits = credits.Object();
    const auto gems = page("Gems page", "Gems");
    Ui::Paragraph(Ui::Column(gems).Padded({60, 60, 60, 140}),
                  "Gems are earned in the city and sold in its shop. Spend them on the best suits and vehicles.");
    menu->UIBuyGem = gems.Object();
    // One back button serves all three cards. It belongs to the main page, not to a card, and
    // starts hidden; the menu keeps it in order to show it.
    menu->ButtonBack = Ui::IconButton(main->Object(), Ui::Icon::Left)
                           .Named("Back")
                           .Place(At::TopRight, {-40, -40})
                           .OnClick(menu, &UIMenu::OnClickDeActivePanel)
                           .Hidden()
                           .Object();

    const auto rate = Ui::Plate(main->Object(), Ui::Palette::Panel, 24)
                          .Named("Welcome back")
                          .Place(At::BottomRight, {-90, 60}, {620, 110})
                          .Hidden();
    Ui::Label(rate, "Welcome back! Enjoying the city? Tell us in the shop's rating.", Ui::Type::Caption)
        .Stretch(Ui::Margins::Sides(24, 0));
    menu->UIRates = rate.Object();

    // The panel manager opens the first page, which is this one unless the menu was asked for its level list.
    main->Object().SetActive(false);
    // Both dialogs hang from the canvas, outside the pages, so closing a page doesn't take them
    // with it.
    AddYesNoPanel(canvas);
    AddPrivacyNotice(canvas);
}

// The benchmark.

Ref<SceneObject> Crate(Color color) {
    // The collider and the mesh are both one metre a side, so the crates rest on each other
    // without visible gaps.
    const auto root = SceneObject::CreateTemplate("Crate");
    MeshBuilder crate;
    crate.Paint(color).BevelledBox({}, {1, 1, 1}, 0.08f);
    ShowMesh(root, crate.Build("Crate"));
    // They fall and pile up, so that the test loads the physics too.
    root->SetLayer(Layer::SmallDynamic);
    root->AddComponent<BoxCollider>()->SetSize(Vec3::One);
    root->AddComponent<RigidBody>()->SetMass(CrateMass);
    return root;
}

// The ground's mesh and its collider use the same box, whose top is at -0.1 + 0.2 / 2 = 0. From 7
// metres up and tilted 24 degrees down, the camera's centre line meets the ground about 7 / tan 24
// = 15.7 metres ahead, near z = 2.7, a little before the drop points at z = 4.
void AddBenchmarkStage() {
    const auto stage = SceneObject::Create("Benchmark stage");
    const auto camera = stage->AddChild("Camera", {0, 7, -13}, Quat::FromEuler(24, 0, 0))->AddComponent<Camera>();
    camera->FieldOfView = 55;
    AddSun(stage->AddChild("Sun"));
    MeshBuilder ground;
    ground.Paint(Palette::Asphalt).Box({0, -0.1f, 0}, {40, 0.2f, 40});
    AddMesh(stage, "Ground", ground.Build("Ground"));
    AddSolidBox(stage, "Floor", Layer::Terrain, {0, -0.1f, 0}, {40, 0.2f, 40});
}

// Builds the stage, then the tests, then the screen that reports on them. The tests know nothing
// of the screen: the detecting component holds the bar, the texts, the result panel and the
// loader.
void BuildBenchmarkScene() {
    using namespace Game::GlobalComponent;
    AddBenchmarkStage();
    const auto tests = SceneObject::Create("Benchmark");
    const auto benchmark = tests->AddComponent<PerformanceDetecting>();

    const auto cpu = tests->AddChild("Processor")->AddComponent<CPUTest>();
    cpu->DetectingTime = 2;
    const auto frames = tests->AddChild("Frame rate")->AddComponent<FpsTest>();
    frames->DetectingTime = 2;
    const auto objects = tests->AddChild("Objects")->AddComponent<InstantiateTest>();
    objects->DetectingTime = 2;
    // Only this test is given a starting result, and it is full marks.
    objects->Result = PerformanceTest::FullScore;
    objects->InstantiateObjectsCount = 240;
    objects->MaxObjectOnScene = 80;
    objects->InstantiateObjects = {Crate(Palette::Orange), Crate(Palette::Teal), Crate(Palette::Cream)};
    // Five drop points, 3 metres apart from x = -6 to 6 and 6 metres up. Crates a metre wide
    // therefore don't touch as they start, and the turn from -40 to 40 degrees with a tilt of 15
    // makes them tumble.
    for (int x = -2; x <= 2; ++x) {
        objects->InstantiatePoints.push_back(
            tests->AddChild("Drop point", {x * 3.0f, 6, 4}, Quat::FromEuler(0, x * 20.0f, 15)));
    }
    // The processor and frame tests share a group, while the crates have one of their own. A new
    // test takes part only once it is listed here.
    benchmark->TestGroups = {{"Processor and frames", {cpu, frames}}, {"Objects", {objects}}};

    const auto canvas = Ui::Canvas("Benchmark screen", MenuOrder);
    const auto card =
        Ui::Plate(canvas, Ui::Palette::Glass, 32).Named("Progress").Place(At::Bottom, {0, 60}, {1000, 220});
    Ui::Label(card, "Getting to know your device…", Ui::Type::Title).Place(At::Top, {0, -24}, {900, 70});
    benchmark->ProgressBar = ProgressBar(card).Named("Benchmark bar").Place(At::Centre, {-40, -10}, {760, 48});
    benchmark->ProgressText = Ui::Label(card, "0%", Ui::Type::Strong).Place(At::Right, {-40, -10}, {120, 60});
    const auto memory = Ui::Row(card).Place(At::Bottom, {0, 16}, {600, 40});
    Ui::Label(memory, "Memory, MB:", Ui::Type::Caption).Size(200, 40);
    // Starts empty beside its caption; the benchmark holds the label and supplies the figure.
    benchmark->Test = Ui::Label(memory, "", Ui::Type::Caption).Size(200, 40);

    const Ui::DialogFrame result = Ui::Dialog(canvas, "A slow device", {900, 460});
    result.Close.Hidden();
    Ui::Paragraph(Ui::Column(result.Body),
                  "The city may run slowly here. You can play all the same, with the lightest graphics.")
        .Aligned(At::Top);
    Ui::Button(result.Buttons, "Not now", Ui::Palette::Neutral)
        .OnClick(benchmark, &PerformanceDetecting::PlayBonusGame);
    Ui::Button(result.Buttons, "Play anyway").OnClick(benchmark, &PerformanceDetecting::PlayAnyway);
    // Built in advance and hidden; the benchmark holds the dialog's object so that it can show it.
    benchmark->ResultPanel = result.Root.Hidden().Object();

    // The way back to the menu. The scene and the delay are set inside the setup lambda, as for
    // the menu's benchmark gate.
    benchmark->MainMenuLoader = tests->AddComponent<LoadSceneController>([](LoadSceneController& load) {
        load.SceneToLoad = Constants::Scenes::Menu;
        load.Delay = BenchmarkDelay;
    });
}

}  // namespace

// The menu and the benchmark take their names from the enum that the loaders' SceneToLoad uses, so
// a renamed value carries over to both sides. The privacy gate has no such loader here and goes by
// a plain string.
void RegisterOlderScenes() {
    Scenes::Register("Privacy", BuildPrivacyScene);
    Scenes::Register(EnumName(Constants::Scenes::Menu), BuildMenuScene);
    Scenes::Register(EnumName(Constants::Scenes::PerformanceDetecting), BuildBenchmarkScene);
}

}  // namespace Content
