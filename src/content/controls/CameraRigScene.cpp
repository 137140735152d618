/*
 * Builds a small scene in which a figure walks a closed course past a brick wall and a glass pane,
 * with a camera rig on him and buttons to change what the rig does. `BuildCameraRigScene` sets the
 * order: the yard and walls, the runner, the rig that needs the runner, and the buttons that need
 * both. A second camera draws into a texture, which hangs as a screen under the main camera. The
 * buttons act on the rig, the runner's pause and the collision settings, and a readout polls the
 * rig and those settings each frame.
 */
#include "content/controls/CameraRigScene.h"

#include "content/controls/Cameras.h"
#include "content/controls/ControlWidgets.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Models.h"
#include "content/kit/Palette.h"
#include "content/kit/Yard.h"
#include "content/ui_kit/Skin.h"
#include "content/ui_kit/UiKit.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "game/camera/CameraManager.h"
#include "game/camera/MultiCamera.h"
#include "game/camera/MultiCamerasConfig.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/camera/config/CarConfig.h"
#include "game/camera/config/CollisionConfig.h"
#include "game/camera/config/FlyConfig.h"
#include "game/camera/config/ThirdPersonConfigBIG.h"
#include "game/camera/effects/CameraEffect.h"
#include "game/camera/effects/EffectManager.h"
#include "game/camera/modes/FlyCameraMode.h"
#include "game/camera/modes/ThirdPersonCameraModeBIG.h"
#include "game/camera/modes/VehicleCameraMode.h"
#include "game/controls/panels/CharacterControlPanel.h"
#include "game/controls/panels/ControlsPanelManager.h"
#include "game/controls/widgets/JoyPad.h"
#include "game/controls/widgets/LookControlsSwitcher.h"
#include "game/foundation/settings/CameraSensitivitySlider.h"
#include "game/foundation/settings/QualityManager.h"
#include "game/ui/menus/MenuPanelManager.h"
#include "packages/input_map/ButtonHandler.h"
#include "packages/input_map/TouchPad.h"

namespace Content {

using namespace Engine;
namespace Rig = Game::Character;
using Rig::Modes::Type;
namespace At = Ui::At;

namespace {

// Metres. The wall and the pane stand along the north side of the course, just beyond it.
constexpr float CourseNorth = 12.3f;
// The painted course is 1.6 m wide and so reaches 13.1; the wall starts 0.1 m beyond it.
constexpr float WallFace = 13.2f;
constexpr float WallHeight = 3.5f;
constexpr float WallThickness = 0.5f;
// The near camera's share of 0.3 comes to 96 m of this.
constexpr float ViewDistance = 320;
/// The near camera's share of the view; the far one draws the rest into a smaller picture.
constexpr float NearShare = 0.3f;

void AddYard() {
    const auto yard = AddSunlitYard(700, [](MeshBuilder& lawn) {
        // The course, so that one sees where the runner goes.
        lawn.Paint(Palette::Sand);
        // The same four corners as the runner's course in `AddRunner`; change both together, or he
        // leaves the painted path.
        for (const auto& [from, to] : {std::pair{Vec3(-8, 0, CourseNorth), Vec3(-8, 0, -10)},
                                       {Vec3(-8, 0, -10), Vec3(12, 0, -10)},
                                       {Vec3(12, 0, -10), Vec3(12, 0, CourseNorth)},
                                       {Vec3(12, 0, CourseNorth), Vec3(-8, 0, CourseNorth)}}) {
            // The larger of the difference and its opposite is the leg's length whichever way it
            // runs. The first leg differs by (0, 0, -22.3), which becomes (0, 0, 22.3) and then,
            // with the least width, (1.6, 0.02, 22.3). Raising the centre by half the thickness
            // rests the strip on the ground.
            lawn.Box((from + to) / 2 + Vec3(0, 0.01f, 0),
                     Vec3::Max(Vec3::Max(to - from, from - to), {1.6f, 0, 1.6f}).WithY(0.02f));
        }
    });

    // Far away, for the stacked camera to draw.
    MeshBuilder towers;
    towers.Paint(Palette::Concrete);
    // Seven towers in a ring of 190 m, beyond the near camera's 96 m and within the whole view.
    // The last stands at 0.4 + 6 * 0.9 = 5.8 radians, short of a full turn, so it does not meet
    // the first. Heights repeat as 30, 39 and 48.
    for (int i = 0; i < 7; ++i) {
        const float angle = 0.4f + i * 0.9f;
        const Vec3 base{std::cos(angle) * 190, 0, std::sin(angle) * 190};
        towers.Block(base, {16, 30.0f + 9 * (i % 3), 16});
    }
    AddScenery(yard, "Towers", towers.Build("Towers"));
}

/// A solid brick wall, then a pane that the camera sees through and fades.
void AddWalls() {
    const auto walls = SceneObject::Create("Walls");
    // The bricks span x from -20 to 2 and the pane from 4 to 16. On the north leg, from -8 to 12,
    // the runner thus passes the bricks, a gap and the pane in turn.
    const Vec3 brickCentre{-9, WallHeight / 2, WallFace + WallThickness / 2};
    const Vec3 brickSize{22, WallHeight, WallThickness};
    AddSolidBox(walls, "Brick wall", Layer::Building, brickCentre, brickSize);
    AddScenery(walls, "Bricks", MeshBuilder().Paint(Palette::Brick).Box(brickCentre, brickSize).Build("Bricks"));

    const Vec3 paneCentre{10, WallHeight / 2, WallFace + WallThickness / 2};
    const Vec3 paneSize{12, WallHeight, WallThickness};
    const auto pane = AddSolidBox(walls, "Glass pane", Layer::Building, paneCentre, paneSize);
    pane->Object().SetTag("CameraTransparent");
    // A material of its own, since fading changes whatever shares it.
    const auto glass = Material::Create(Shader::Define("Pane", {.Blend = Blending::Alpha}), Palette::SkyBlue);
    // Drawn on the collider's own object, so the box is centred on that object's origin, whereas
    // the bricks are drawn in the space of `walls`.
    ShowMesh(pane->Object(), MeshBuilder().Paint(Color::White).Box({}, paneSize).Build("Pane"), {glass});
}

Ref<SceneObject> AddRunner() {
    const auto runner = SceneObject::Create("Runner");
    MeshBuilder figure;
    figure.Paint(Palette::Navy);
    // The legs reach down to height 0, so the runner's origin is at his soles and the course can
    // lie at ground level.
    for (const float side : {-0.12f, 0.12f}) figure.Box({side, 0.45f, 0}, {0.16f, 0.9f, 0.2f});
    figure.Paint(Palette::Red).BevelledBox({0, 1.2f, 0}, {0.5f, 0.62f, 0.28f}, 0.05f);
    for (const float side : {-0.33f, 0.33f}) figure.Box({side, 1.18f, 0}, {0.13f, 0.6f, 0.14f});
    figure.Paint(Palette::Cream).Sphere({0, 1.67f, 0}, 0.16f);
    // A visor, so that one sees which way he faces.
    figure.Paint(Palette::Ink).Box({0, 1.69f, 0.13f}, {0.24f, 0.06f, 0.06f});
    ShowMesh(runner, figure.Build("Runner"));
    const auto course = runner->AddComponent<CourseRunner>();
    course->Course = {{-8, 0, CourseNorth}, {-8, 0, -10}, {12, 0, -10}, {12, 0, CourseNorth}};
    // He starts on the leg from the first corner to the second, facing along it towards negative
    // z.
    runner->SetPose({-8, 0, 6}, Quat::FromYaw(180));
    return runner;
}

Ref<Camera> AddFarCamera(Ref<SceneObject> main) {
    const auto camera = main->AddChild("Far camera")->AddComponent<Camera>();
    // The far picture has to be drawn before the near camera shows it, hence a depth below zero.
    camera->Depth = -1;
    camera->Target = RenderTexture::Create("Far view", 1, 1);
    // The far screen lies on this layer. Without the exception the far camera could draw the very
    // screen that shows its own picture.
    camera->CullingMask = ~LayerMask::Of({Layer::Ui});
    return camera;
}

/// The picture of the far camera, hung at the back of the near one's view.
Ref<SceneObject> AddFarScreen(Ref<SceneObject> main, Ref<Camera> far) {
    const auto screen = main->AddChild("Far screen");
    screen->SetLayer(Layer::Ui);
    // The picture has its light and fog from the far camera already; lighting or fogging it here
    // would apply them twice.
    const auto picture = Material::Create(Shader::Define("Far view", {.Lit = false, .Fogged = false}));
    picture->SetMainTexture(far->Target);
    ShowMesh(screen, Mesh::Quad(), {picture});
    return screen;
}

// Takes one share of the view for each camera, nearest first; the shares given here add up to 1.
Ref<MultiCamerasConfig> Stack(const std::string& name, std::vector<float> shares) {
    const auto config = MakeAsset<MultiCamerasConfig>(name);
    // Counted before the next line moves the vector away.
    config->CamerasNumber = static_cast<int>(shares.size());
    config->camerasFarClipPlans = std::move(shares);
    return config;
}

template <class Store, class Mode>
Ref<Mode> AddMode(Ref<SceneObject> root, const std::string& name) {
    // Each mode has an object of its own. The store goes on first, so that the settings are
    // already there when the mode is added.
    const auto object = root->AddChild(name);
    object->AddComponent<Store>();
    return object->AddComponent<Mode>();
}

// The camera and the modes are children of one root, which is why the root is fetched back from
// the camera. The modes are made before the rig is, since it is told at once which of them to
// start with.
Ref<Rig::CameraManager> AddRig(Ref<SceneObject> runner) {
    const auto main = SceneObject::Create("GameCamera")->AddChild("Main Camera", {-8, 2.5f, 10});
    main->SetTag(Camera::MainTag);
    main->AddComponent<Camera>()->FarPlane = ViewDistance;
    const auto root = main->Parent();
    const auto follow =
        AddMode<Rig::Config::ThirdPersonConfigBIG, Rig::Modes::ThirdPersonCameraModeBIG>(root, "Follow");
    AddMode<Rig::Config::FlyConfig, Game::GlobalComponent::FlyCameraMode>(root, "Fly");
    AddMode<Rig::Config::CarConfig, Game::GlobalComponent::VehicleCameraMode>(root, "Vehicle");

    const auto rig = AddCameraRig(main, runner);
    rig->ActivateModeOnStart = follow;
    rig->OneCameraConfig = Stack("One camera", {1});
    // The near camera takes the first 96 m of the view and the far one the remaining 224 m.
    rig->TwoCamerasConfig = Stack("Two cameras", {NearShare, 1 - NearShare});

    const auto far = AddFarCamera(main);
    // Nothing in this function adds the component, so this must stay after `AddCameraRig`, which
    // sets up the main camera.
    const auto stack = main->GetComponent<MultiCamera>();
    stack->engineCameras.push_back(far);
    stack->screen = AddFarScreen(main, far);
    return rig;
}

/// Names what the rig does now.
class RigReadout : public Component {
public:
    Ref<Gui::Label> Text;
    Ref<Rig::Config::Config> Collision;
    // Flipped by the "Far view" button, which hands the same value to the rig. The readout trusts
    // this flag and does not ask the rig.
    bool Stacked = false;

    void EachFrame() override {
        const auto mode = Rig::CameraManager::Instance()->GetCurrentCameraMode();
        // There may be no current mode, so the pointer is tested before its type is read.
        const std::string name = mode ? EnumName(mode->Type()) : "none";
        Text->Text = (fmt::format("{} / {} / {}", name, Collision->GetSelection("CollisionAlgorithm"),
                                  Stacked ? "two cameras" : "one camera"));
    }
};

/// The thumbs' panel: a stick on the left, a pad on the right that turns the view, and in it an aim stick that, while
/// a thumb is on it, turns the view and holds aim and fire.
void AddTouchPanel(const Ui::Built<Gui::Canvas>& canvas) {
    using namespace Game::GlobalComponent;
    const auto controls = Ui::Group(canvas, "Controls");
    const auto panel = Ui::Group(controls, "Character");
    const auto logic = panel.Add<CharacterControlPanel>();
    logic->ControlsType = ControlsType::Character;
    const auto menu = controls.Add<MenuPanelManager>();
    menu->FirstOpen = panel.Add<Animator>();

    logic->MoveJoystick = Ui::MoveStick(panel).Place(At::Left, {30, -60}, {420, 400});
    // The backdrop is clear, so the right side of the screen can be dragged on without anything
    // being seen there.
    logic->RotatePad = Ui::Backdrop(panel, Color::Clear)
                           .Named("Turn pad")
                           .Place(At::Right, {0, 0}, {1100, 620})
                           .Add<InputMap::TouchPad>([](InputMap::TouchPad& pad) {
                               pad.HorizontalAxis = "Horizontal_R";
                               pad.VerticalAxis = "Vertical_R";
                               pad.Sensitivity = {0.0005f, 0.0005f};
                           });

    // The aim stick's ring and knob move in a frame whose origin is the screen's lower right corner; at rest they sit
    // in the middle of the pad, which is at the right edge, halfway up.
    constexpr Vec2 PadSize{230, 230};
    constexpr float PadInset = 150;
    const auto pad = Ui::Picture(panel, Ui::Skin::Ring(), PadSize)
                         .Named("Aim pad")
                         .Place(At::Right, {-PadInset, 0}, PadSize)
                         .Tinted(Ui::Palette::Danger.WithAlpha(0.8f));
    pad->TakesPointer = true;
    const auto frame = Ui::Group(panel, "Aim frame").Place(At::BottomRight, {}, {0, 0});
    // The pad's right edge is 150 from the screen's edge and its half width is 115, so its centre
    // is at x = -265. Its height is half the canvas's, measured up from the corner. All this is
    // worked out once, so the canvas must have its size by now.
    const Vec2 rest{-PadInset - PadSize.x / 2, Gui::Rectangle::Of(canvas)->Height() / 2};
    const auto ring =
        Ui::Picture(frame, Ui::Skin::Disc(), PadSize).Named("Aim base").Tinted(Ui::Palette::Glass.WithAlpha(0.5f));
    ring.Place(At::Centre, rest);
    const auto knob =
        Ui::Picture(frame, Ui::Skin::Disc(), {96, 96}).Named("Aim thumb").Tinted(Ui::Palette::Text.WithAlpha(0.8f));
    knob.Place(At::Centre, rest);
    logic->AimJoystick = pad.Add<JoyPad>([&](JoyPad& stick) {
        stick.Thumb = knob;
        stick.Base = ring;
        // The same axes as the turn pad's, so whatever reads them need not know which of the two
        // turned the view.
        stick.HorizontalAxisName = "Horizontal_R";
        stick.VerticalAxisName = "Vertical_R";
        stick.PadControlStyle = JoyPad::ControlStyle::Look;
        stick.UseJoy = false;
        stick.MovementRange = 90;
    });
    // Only the stick starts switched off. The pad under it stays live, with the button handler and
    // the switcher that are added next.
    logic->AimJoystick->SetEnabled(false);
    pad.Add<InputMap::ButtonHandler>();
    pad.Add<LookControlsSwitcher>();
    controls.Add<ControlsPanelManager>();
}

// The rig must be complete before this runs, because the collision settings are looked up in the
// scene and then used by the buttons and the readout.
void AddButtons(Ref<Rig::CameraManager> rig, Ref<SceneObject> runner) {
    const auto canvas = Ui::Canvas("Canvas");
    AddTouchPanel(canvas);
    const auto modes = Ui::Row(canvas).Aligned(At::Centre).Top(90, {0, 0, 0, 100});
    for (const auto& [label, type] : {std::pair{"Follow", Type::ThirdPersonBig},
                                      {"Fly", Type::Fly},
                                      {"Vehicle", Type::ThirdPersonVehicle},
                                      {"Dead", Type::Dead}}) {
        // The type is captured by value, since the loop's variable is gone by the time the button
        // is pressed.
        Ui::Button(modes, label, Ui::Palette::Info).OnClick([rig, type] { rig->SetMode(type); });
    }
    // While held, the view is kept behind the runner, as a press of the reset control does.
    Ui::HoldsVirtualButton(Ui::Button(modes, "Behind", Ui::Palette::Neutral), "Reset");
    const auto course = runner->GetComponent<CourseRunner>();
    Ui::Button(modes, "Pause", Ui::Palette::Neutral).OnClick([course] { course->Paused = !course->Paused; });

    const auto options = Ui::Row(canvas).Aligned(At::Centre).Bottom(90, {0, 24, 0, 0});
    const auto store = FindInScenes<Rig::Config::CollisionConfig>(Inactive::Include);
    for (const char* algorithm : {"Simple", "Spherical", "Volumetric"}) {
        Ui::Button(options, algorithm, Ui::Palette::Accent).OnClick([store, algorithm] {
            // The choice goes into every set of parameters, so it holds whichever set is in use.
            for (const auto& [set, values] : store->Params) store->SetSelection(set, "CollisionAlgorithm", algorithm);
        });
    }

    const auto readout = Ui::HudLabel(canvas, "").Place(At::Top, {0, -40}, {1200, 60});
    // `EachFrame` uses both references without a test, so they are set right here, before the
    // first frame.
    const auto shows = readout.Add<RigReadout>();
    shows->Text = readout;
    shows->Collision = store;
    Ui::Button(options, "Far view", Ui::Palette::Good).OnClick([rig, shows] {
        shows->Stacked = !shows->Stacked;
        rig->SetMultiCamerasConfig(shows->Stacked);
    });
    // The effect manager is asked for at the press, not while the scene is being built, and each
    // press creates an effect anew.
    Ui::Button(options, "Blast", Ui::Palette::Danger).OnClick([] {
        Rig::CameraEffects::EffectManager::Instance()->Create(Rig::CameraEffects::Type::Explosion)->Play();
    });
    Ui::Button(options, "Quake", Ui::Palette::Danger).OnClick([] {
        Rig::CameraEffects::EffectManager::Instance()->Create(Rig::CameraEffects::Type::Earthquake)->Play();
    });
}

}  // namespace

// Moves the body by speed times step along the closed course, carrying what is left of a step
// round the corners so that the pace stays even.
void CourseRunner::EachStep() {
    // With no points there is no goal to read. With a single one the way would be 0 long and use
    // up none of the stride, so the loop below would never end; for the same reason at least two
    // points must differ.
    if (Paused || Course.size() < 2) return;
    SceneObject& body = Object();
    float stride = Speed * Time::Delta();
    // With a stride of 0.5 and 0.2 left to the corner, the first round puts the body on the corner
    // and keeps 0.3, and the second spends that 0.3 on the next leg.
    while (stride > 0) {
        const Vec3 goal = Course[next];
        const Vec3 way = goal - body.Position();
        const float left = way.Length();
        // Here `left` is above a positive stride, so the division cannot be by zero. When the two
        // are equal, the body lands on the corner, the stride becomes 0 and the loop ends with the
        // next goal already chosen.
        if (left > stride) {
            body.SetPose(body.Position() + way * (stride / left), Quat::FromYaw(way.Yaw()));
            return;
        }
        // Only the position changes here; the turn comes with the next partial step, which faces
        // along the new leg.
        body.SetPosition(goal);
        stride -= left;
        // After the last point comes the first again: with four points, 3 is followed by 0.
        next = (next + 1) % static_cast<int>(Course.size());
    }
}

void BuildCameraRigScene() {
    // The city's settings manager is not here, so the player's look speed is taken over directly.
    CameraSensitivitySlider::sensitivityValue = QualityManager::CameraSensitivity();
    AddYard();
    AddWalls();
    const auto runner = AddRunner();
    // The rig is an argument, so it is finished before `AddButtons` starts to look for its
    // settings.
    AddButtons(AddRig(runner), runner);
}

}  // namespace Content
