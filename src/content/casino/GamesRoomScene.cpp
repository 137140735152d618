/*
 * Builds a side scene in which a sliding menu offers the drum slots and video poker. AddRoom sets
 * up the light, the camera and the stand for the drum machine, AddMenu makes the page, and
 * AddChoice adds a panel and its table. Panels and tables sit in two lists of the menu that must
 * keep the same order. A MenuCover on each game's screen hides the menu while that screen shows.
 */
#include "content/casino/Casino.h"
#include "content/casino/Games.h"
#include "content/casino/Pictures.h"
#include "content/controls/Cameras.h"
#include "content/kit/Daylight.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Models.h"
#include "content/kit/Palette.h"
#include "content/ui_kit/UiKit.h"
#include "engine/render/Camera.h"
#include "game/camera/modes/PassiveCameraMode.h"
#include "game/minigames/entry/MiniGamesManager.h"
#include "game/minigames/entry/SnapScrolling.h"
#include "game/player/progress/PlayerInfoManager.h"

namespace Content {

using namespace Engine;
using Code::Game::Gambles::MiniGamesManager;
using UI::Prefabs::MiniGames::SnapScrolling;
namespace At = Ui::At;

namespace {

/// In front of where the menu puts the camera.
constexpr Vec3 Stage{0, 300, 3.4f};

/// Gives the machine's stand, which is off the middle to clear the pay table.
Ref<SceneObject> AddRoom() {
    SetDaylight();
    AddSun(SceneObject::Create("Sun"));
    const auto room = SceneObject::Create("Room");
    room->SetPosition(Stage);
    AddMesh(room, "Wall", MeshBuilder().Paint(Palette::Navy).Box({0, 0, 1}, {20, 12, 0.2f}).Build("Wall"));

    // With the parent at the origin, the camera stands at (0, 300, -2.6), which is 6 in front of
    // the stage.
    const auto camera = SceneObject::Create("GameCamera")->AddChild("Main Camera", Stage + Vec3(0, 0, -6));
    camera->SetTag(Camera::MainTag);
    camera->AddComponent<Camera>()->FieldOfView = 45;
    AddCameraRig(camera, room)->ActivateModeOnStart =
        camera->Parent()->AddChild("Passive")->AddComponent<Game::Character::Modes::PassiveCameraMode>();
    // A yaw of 180 would face straight back towards the camera's side; the other 15 degrees turn
    // the machine at an angle.
    return room->AddChild("Stand", {0.95f, 0.05f, 0}, Quat::FromYaw(195));
}

Ref<MiniGamesManager> AddMenu(Ui::Parent canvas) {
    const auto page = Ui::Backdrop(canvas, Ui::Palette::Well).Named("Menu");
    const auto menu = page.Add<MiniGamesManager>();
    Ui::Label(page, "Golden Gull Casino", Ui::Type::Display).Top(180);
    Ui::Button(page, "Play", Ui::Palette::Accent, Ui::Icon::Play)
        .Place(At::Bottom, {0, 60}, {380, 110})
        .OnClick(menu, &MiniGamesManager::StartMiniGame);

    const auto area = Ui::Backdrop(page, Color::Clear).Named("Selector").Stretch(Ui::Margins::Sides(0, 200));
    const auto content = Ui::Make<Gui::Rectangle>(area, "Content");
    const auto scroll = area.Add<Gui::ScrollView>();
    scroll->Content = content;
    scroll->Horizontal = true;
    scroll->Vertical = scroll->Bounded = false;

    const auto snap = content.Add<SnapScrolling>();
    snap->scrollRect = scroll;
    snap->panOffset = 120;
    snap->scaleOffset = 2;
    snap->snapSpeed = snap->scaleSpeed = 14;
    // Both ends of a drag are passed on, so that the snapping knows when the player is moving the
    // row.
    scroll->DragBegan.Bind([snap] { snap->Scrolling(true); });
    scroll->DragEnded.Bind([snap] { snap->Scrolling(false); });
    menu->scrollView = area;
    menu->miniGamesMenu = snap;
    return menu;
}

void AddChoice(MiniGamesManager& menu, Casino::Table table, Ref<Sprite> picture) {
    const auto panel = Ui::Plate(menu.miniGamesMenu->Object(), Ui::Palette::Card, 28).Place(At::Centre, {}, {380, 440});
    Ui::Picture(panel, picture).Place(At::Top, {0, -40}, {280, 280});
    Ui::Label(panel, table->MinigameUi->Name(), Ui::Type::Heading).Bottom(100, Ui::Margins::Sides(Ui::Gap, 0));
    // Each call overwrites this, so the panel of the last choice remains. Both panels are 380 by
    // 440, so either one gives the same size.
    menu.miniGamesMenu->panPrefab = panel;
    // These two lists grow together: index 0 is the drum slots and index 1 is poker. Adding to one
    // alone would pair a panel with the wrong game.
    menu.miniGameButtons.push_back(panel);
    menu.gambleManager.push_back(table);
}

/// Keeps the menu out of the way while a game's screen shows.
class MenuCover : public Component {
public:
    Ref<SceneObject> Menu;

    // Scaling the menu to nothing hides it but leaves its object active, so its components are not
    // disabled as they would be by SetActive.
    void WhenEnabled() override { Menu->SetLocalScale({}); }
    void WhenDisabled() override {
        // The menu may already be gone when the scene is torn down.
        if (Menu) Menu->SetLocalScale(Vec3::One);
    }
};

}  // namespace

void BuildGamesRoomScene() {
    SceneObject::Create("PlayerInfoManager")->AddComponent<Game::Character::PlayerInfoManager>();
    const auto canvas = Ui::Canvas("Canvas");
    MiniGamesManager& menu = *AddMenu(canvas);
    // AddRoom runs while the arguments are evaluated, so the room and its camera exist before the
    // machine is built on the stand.
    AddChoice(menu, Casino::AddDrumSlots(canvas, AddRoom()), Casino::SymbolSprite(Casino::Symbol::Seven));
    AddChoice(menu, Casino::AddPoker(canvas), Casino::AceOfSpades());
    // This runs after both choices are added, because it covers just the tables that are in the
    // list by then.
    for (const Casino::Table& table : menu.gambleManager)
        table->MinigameUi->AddComponent<MenuCover>()->Menu = menu.Object();
}

}  // namespace Content
