/*
 * Builds the on-screen controls for each way of moving about: on foot, car, motorbike, bicycle,
 * tank, helicopter, mech and aircraft. AddControlPanels sets up mouse capture and the look
 * surface, then runs one builder per control set. A builder calls AddPanel, which makes the panel,
 * registers it with the HUD and adds its key table, its logic component and a touch-only part. The
 * builder then fills the touch part with buttons and hands the logic or the HUD those it must
 * steer. Buttons reach the game through the names of actions, virtual buttons and axes, so these
 * strings must match those that the readers use.
 */
#include "content/controls/ControlWidgets.h"
#include "content/controls/Controls.h"
#include "content/interface/Panels.h"
#include "content/ui_kit/Skin.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Pointers.h"
#include "game/controls/actions/PlayerActionListener.h"
#include "game/controls/panels/BikeControlPanel.h"
#include "game/controls/panels/CarControlPanel.h"
#include "game/controls/panels/CharacterControlPanel.h"
#include "game/controls/panels/HelicopterControlPanel.h"
#include "game/controls/panels/MechControlPanel.h"
#include "game/controls/panels/TankControlPanel.h"
#include "game/controls/widgets/AutoRunControl.h"
#include "game/controls/widgets/ButtonOnDown.h"
#include "game/controls/widgets/ButtonOnUp.h"
#include "game/controls/widgets/TouchLook.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/hud/Speedometer.h"
#include "game/vehicles/bikes/MotoController.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/controllers/AircraftControlPanel.h"
#include "game/vehicles/controllers/VehicleController.h"
#include "packages/input_map/CursorCapture.h"
#include "packages/input_map/SliderKeys.h"

namespace Content {

using namespace Engine;
using namespace Game::GlobalComponent;
using Kr::Scripts::HUDManager;
using Ui::Icon;
using Ui::ThumbButton;
namespace At = Gui::At;

namespace {

using Control = Ui::Built<Gui::Button>;

// The right thumb's places, nearest first.
constexpr Vec2 MainPlace{-190, 190};
// These places are spaced for the sizes used with them. MainPlace and this one lie about 221
// apart, and buttons of 190 and 150 take up 95 + 75 = 170 of that, which leaves a gap of about 51.
// Check the neighbours before enlarging a button.
constexpr Vec2 SecondPlace{-400, 120};
constexpr Vec2 ThirdPlace{-370, 295};
constexpr Vec2 UpperPlace{-245, 405};
constexpr Vec2 CornerPlace{-100, 385};
constexpr float MainSize = 190;
constexpr float SmallSize = 104;
constexpr float JetThrust = 45;  // m/s² at full throttle.

/// The panel of one control set, with the part of it that shows on a touch screen.
template <class T>
struct Panel {
    Ref<T> Logic;
    // Whatever must show without a touch screen hangs here: the key table, the speedometer, the
    // transform button and the aircraft's lever.
    Ref<SceneObject> Root;
    // Made under Root, so it comes and goes with the panel, and on touch devices only.
    Ref<SceneObject> Touch;
};

// Makes the parts that the panels have in common and returns them for the builder to fill. T is
// the logic component, and it need not be unique to a control set: cars and motorbikes both use
// CarControlPanel.
template <class T>
Panel<T> AddPanel(const CityStage& stage, HUDManager& hud, ControlsType type, const std::vector<Ui::KeyUse>& keys) {
    const auto root = Ui::Group(stage.Controls, EnumName(type));
    Ui::AsPanel(root);
    // The whole root is registered, so the key table and the touch part switch together. A panel
    // that serves a second control set needs a second entry, as the one on foot has.
    hud.controlBindingPanel.push_back({type, root});
    Ui::KeyHint(root, keys);
    const Ref<T> logic = root.template Add<T>();
    logic->ControlsType = type;
    return {logic, root, Ui::TouchOnly(root, type == ControlsType::Character ? "OnGroundControls" : "Touch")};
}

Control AddExitButton(Ref<SceneObject> touch) {
    return Ui::HoldsAction(ThumbButton(touch, "GetOutButton", Icon::Door, CornerPlace, SmallSize), "InteractiveObject");
}

/// For the vehicles whose controller does not watch the exit control itself.
Control AddHandledExit(Ref<SceneObject> touch) {
    const auto listener = touch->AddComponent<Kr::Scripts::PlayerActionListener>();
    // Listens for the same action that the button from AddExitButton holds, so the two names must
    // stay equal.
    listener->actionName = "InteractiveObject";
    // The manager is looked up at each press rather than captured, so the panel can be built
    // before the manager exists.
    listener->actionRaiseEvent.Bind(
        [] { Game::Character::PlayerInteractionsManager::Instance()->GetOutFromVehicle(); });
    return AddExitButton(touch);
}

/// The button by which a robot and its car change into each other. Setting up such a body shows it.
void AddTransformButton(Ref<SceneObject> panel) {
    // Hangs on the panel itself rather than on its touch part, which is why it carries the letter
    // of its key.
    Ui::HoldsVirtualButton(Ui::PromptButton(panel, "Transformation", Icon::Robot, "T"), "Action")
        .Place(At::BottomRight, {-470, 350}, {130, 130})
        .Hidden();
}

/// A ring round a fire button that empties as the gun reloads.
Ref<Gui::Image> AddReloadRing(const Control& button) {
    const auto ring = Ui::Picture(button, Ui::Skin::Ring()).Named("Reload").Stretch().Tinted(Ui::Palette::Accent);
    ring->Fill = Gui::Fill::Clockwise;
    // Zero means loaded, so no ring shows before the first shot. Halfway through a reload the
    // amount would be 0.5.
    ring->FillAmount = 0;
    return ring;
}

// Adds a toggle that appears when the thumb goes down on the stick. The press shows the mark and
// tells the control that a touch began; the release is passed to EndTouchJoystick, which decides
// what follows.
void AddAutoRun(Ref<SceneObject> touch, const Ui::Built<InputMap::Joystick>& stick) {
    const auto mark = Ui::Picture(touch, Ui::Skin::Disc(), {96, 96}).Named("AutoRun").Place(At::BottomLeft, {232, 470});
    // The disc is a plain picture, so it is told to take the pointer; the toggle on it could not
    // be pressed otherwise.
    mark.Tinted(Ui::Palette::Glass).Hidden()->TakesPointer = true;
    const auto toggle = mark.Add<Gui::Toggle>();
    toggle->OffMark = Ui::Picture(mark, Icon::Lock);
    toggle->OnMark = Ui::Picture(mark, Icon::Run).Tinted(Ui::Palette::Accent);
    const auto autoRun = mark.Add<Kr::Scripts::AutoRunControl>();
    autoRun->toggle = toggle;
    stick.Add<ButtonOnDown>()->OnDownEvents.Bind([autoRun] {
        // The mark starts hidden, so it is made active before its component is told of the touch.
        autoRun->Object().SetActive(true);
        autoRun->TouchJoystick();
    });
    stick.Add<ButtonOnUp>()->OnUpEvents.Bind(autoRun, &Kr::Scripts::AutoRunControl::EndTouchJoystick);
}

void AddOnFootPanel(const CityStage& stage, HUDManager& hud) {
    const auto panel = AddPanel<CharacterControlPanel>(stage, hud, ControlsType::Character,
                                                       {{"W A S D", "Move"},
                                                        {"Shift", "Sprint"},
                                                        {"Space", "Jump, vault"},
                                                        {"Left click", "Attack"},
                                                        {"Right click", "Aim"},
                                                        {"Q / R", "Swap, reload"},
                                                        {"Tab / M", "Weapons, map"},
                                                        {"P / Esc", "Pause, mouse"}});
    // The same panel serves indoors, so a change to it shows in both control sets.
    hud.controlBindingPanel.push_back({ControlsType::CharacterIndoor, panel.Root});
    const auto stick = Ui::MoveStick(panel.Touch);
    panel.Logic->MoveJoystick = stick;
    AddAutoRun(panel.Touch, stick);

    // The one name serves as both the object's name and the action it holds, so renaming a button
    // here would also change what it does.
    const auto action = [&](const char* name, Icon icon, Vec2 place, float size) {
        return Ui::HoldsAction(ThumbButton(panel.Touch, name, icon, place, size), name);
    };
    action("Fire", Icon::Target, MainPlace, MainSize);
    action("Jump", Icon::Jump, SecondPlace, 150);
    action("Sprint", Icon::Run, ThirdPlace, 124);
    action("Aim", Icon::Eye, CornerPlace, SmallSize);
    action("NextWeapon", Icon::Swap, {-530, 255}, SmallSize);
    // The HUD keeps this one button because it has to act on it; the others work through their
    // actions alone.
    hud.btnReload = action("Reload", Icon::Reload, UpperPlace, SmallSize);
    AddTransformButton(panel.Root);
}

/// Arrows under the left thumb and pedals under the right one.
void AddDrivingControls(Ref<SceneObject> touch) {
    // Steering is one axis pushed from two sides, -1 for left and 1 for right, and the pedals
    // share MoveVertical in the same way. The arrows' centres are 230 apart at a size of 190,
    // which leaves 40 between them.
    Ui::PushesAction(ThumbButton(touch, "SteerLeft", Icon::Left, {160, 170}, MainSize), "MoveHorizontal", -1);
    Ui::PushesAction(ThumbButton(touch, "SteerRight", Icon::Right, {390, 170}, MainSize), "MoveHorizontal", 1);
    Ui::PushesAction(ThumbButton(touch, "Accelerate", Icon::Pedal, MainPlace, MainSize), "MoveVertical", 1);
    Ui::PushesAction(ThumbButton(touch, "Brake", Icon::Brake, SecondPlace, 150), "MoveVertical", -1);
}

/// The speed of what he drives, right of the belt, where neither thumb rests.
void AddSpeedometer(Ref<SceneObject> panel) {
    const auto plate =
        Ui::Plate(panel, Ui::Palette::Glass).Named("Speedometer").Place(At::Bottom, {300, 24}, {220, 84});
    // The component writes the speed into this label, so "0" is only what shows before its first
    // update. Figures and unit just fit the plate: the label ends at 12 + 110 = 122, and the
    // caption begins at 220 - 14 - 80 = 126.
    plate.Add<Kr::Scripts::Speedometer>()->speedText =
        Ui::Label(plate, "0", {44, true}).Named("Speed").Place(At::Left, {12, 0}, {110, 64});
    Ui::Label(plate, "km/h", Ui::Type::Caption).Place(At::Right, {-14, 0}, {80, 40});
}

void AddCarPanel(const CityStage& stage, HUDManager& hud) {
    const std::vector<Ui::KeyUse> driving{{"W / S", "Drive, brake"}, {"A / D", "Steer"}, {"Z / X", "Radio"}};
    auto leaving = driving;
    leaving.push_back({"F", "Get out"});
    const auto panel = AddPanel<CarControlPanel>(stage, hud, ControlsType::Car, leaving);
    // A hero who is the car himself has no seat to leave: he folds back out of it.
    auto folding = driving;
    folding.push_back({"T", "Transform"});
    // Has a name of its own, so that it can be told from the table AddPanel made, and starts
    // hidden so that the two do not show at once.
    Ui::KeyHint(panel.Root, folding, "TransformKeyHint").Hidden();
    AddDrivingControls(panel.Touch);
    AddSpeedometer(panel.Root);

    hud.getOutCarButton = AddExitButton(panel.Touch);
    AddTransformButton(panel.Root);
}

/// Shows the table of keys of the motorbike that he rides: of the two, only the sports bike rears up.
class RiddenBikeKeys : public Component {
public:
    // Also the table that shows when there is no bike or no interactions manager.
    Ref<SceneObject> Cruising;
    Ref<SceneObject> Sporting;

    // Works out which table is due from the type of the controller on the hero's last vehicle, and
    // swaps the two when that changes.
    void EachFrame() override {
        const auto interactions = Game::Character::PlayerInteractionsManager::Instance();
        const auto bike = interactions ? interactions->LastDrivableVehicle() : nullptr;
        const bool sport = bike && bike->Controller().Is<RivoScripts::MotoController>();
        // The sports table's own state serves as the memory of the last choice, so the swap is
        // made once and later frames return here. That needs the pair to start out opposite, with
        // the cruising table shown and the sports one hidden.
        if (Sporting->IsActive() == sport) return;
        Sporting->SetActive(sport);
        Cruising->SetActive(!sport);
    }
};

void AddMotorbikePanel(const CityStage& stage, HUDManager& hud) {
    const std::vector<Ui::KeyUse> riding{{"W / S", "Ride, brake"}, {"A / D", "Steer"}};
    auto cruising = riding;
    cruising.push_back({"F", "Get off"});
    const auto panel = AddPanel<CarControlPanel>(stage, hud, ControlsType::Moto, cruising);
    auto sporting = riding;
    sporting.push_back({"Shift", "Rear up"});
    sporting.push_back({"F", "Get off"});
    const auto keys = panel.Root->AddComponent<RiddenBikeKeys>();
    // Finds the table that AddPanel has just made, by its default name. The sports table is given
    // another name, so the two cannot be confused.
    keys->Cruising = panel.Root->FindDescendant("KeyHint");
    keys->Sporting = Ui::KeyHint(panel.Root, sporting, "SportKeyHint").Hidden();
    // Neither bike leans of itself, so the touch panel has the arrows, the pedals and the way off.
    AddDrivingControls(panel.Touch);
    AddSpeedometer(panel.Root);
    AddExitButton(panel.Touch);
}

void AddBicyclePanel(const CityStage& stage, HUDManager& hud) {
    const auto panel = AddPanel<BikeControlPanel>(
        stage, hud, ControlsType::Bike,
        {{"W / S", "Pedal, brake"}, {"A / D", "Steer"}, {"Space", "Hop"}, {"Shift / Ctrl", "Lean"}, {"F", "Get off"}});
    panel.Logic->Joysticks = {Ui::MoveStick(panel.Touch)};
    Ui::HoldsVirtualButton(ThumbButton(panel.Touch, "Jump", Icon::Jump, MainPlace, MainSize), "Jump");
    // The lean buttons push one axis in opposite directions, while the hop is a virtual button
    // that is held.
    Ui::PushesVirtualAxis(ThumbButton(panel.Touch, "LeanForward", Icon::Up, ThirdPlace), "Lean", 1);
    Ui::PushesVirtualAxis(ThumbButton(panel.Touch, "LeanBack", Icon::Down, SecondPlace), "Lean", -1);
    panel.Logic->GetOutButton = AddHandledExit(panel.Touch);
}

void AddTankPanel(const CityStage& stage, HUDManager& hud) {
    const auto panel = AddPanel<TankControlPanel>(
        stage, hud, ControlsType::Tank,
        {{"W A S D", "Drive"}, {"Mouse", "Turret"}, {"Left click", "Fire"}, {"F", "Get out"}});
    Ui::MoveStick(panel.Touch);
    // The tank's gun fires by an action, but the helicopter's and the mech's by a virtual button
    // that is also called "Fire". A change to one route does not reach the other.
    panel.Logic->ReloadIndicator =
        AddReloadRing(Ui::HoldsAction(ThumbButton(panel.Touch, "Fire", Icon::Target, MainPlace, MainSize), "Fire"));
    panel.Logic->GetOutButton = AddExitButton(panel.Touch);
}

/// Gives the launcher's reload ring.
Ref<Gui::Image> AddGunAndLauncher(Ref<SceneObject> touch) {
    // The gun gets no ring. Only the launcher's is returned, and it becomes the panel's
    // ReloadIndicator.
    Ui::HoldsVirtualButton(ThumbButton(touch, "Fire", Icon::Target, MainPlace, MainSize), "Fire");
    return AddReloadRing(
        Ui::HoldsVirtualButton(ThumbButton(touch, "Fire2", Icon::Rocket, UpperPlace, SmallSize), "Fire2"));
}

void AddHelicopterPanel(const CityStage& stage, HUDManager& hud) {
    const auto panel = AddPanel<Game::Vehicle::HelicopterControlPanel>(stage, hud, ControlsType::Copter,
                                                                       {{"Space / Shift", "Up, down"},
                                                                        {"W A S D", "Fly"},
                                                                        {"Mouse", "Turn, aim"},
                                                                        {"Left click", "Gun"},
                                                                        {"Right click", "Rockets"},
                                                                        {"F", "Get out"}});
    panel.Logic->MoveJoystick = Ui::MoveStick(panel.Touch);
    panel.Logic->ReloadIndicator = AddGunAndLauncher(panel.Touch);
    // At 140 these two still clear each other: their centres are about 178 apart, which leaves
    // some 38 between them.
    Ui::PushesVirtualAxis(ThumbButton(panel.Touch, "Climb", Icon::Up, ThirdPlace, 140), "Vertical_Heli", 1);
    Ui::PushesVirtualAxis(ThumbButton(panel.Touch, "Descend", Icon::Down, SecondPlace, 140), "Vertical_Heli", -1);
    panel.Logic->GetOutButton = AddHandledExit(panel.Touch);
}

void AddMechPanel(const CityStage& stage, HUDManager& hud) {
    const auto panel = AddPanel<MechControlPanel>(
        stage, hud, ControlsType::Mech,
        {{"W A S D", "Walk"}, {"Q / E", "Turn"}, {"Left click", "Gun"}, {"Right click", "Rockets"}, {"F", "Get out"}});
    panel.Logic->MoveJoystick = Ui::MoveStick(panel.Touch);
    panel.Logic->ReloadIndicator = AddGunAndLauncher(panel.Touch);
    // Both turn buttons start hidden, and the panel's logic holds them so that it can show them.
    panel.Logic->RotateLeft =
        Ui::HoldsVirtualButton(ThumbButton(panel.Touch, "TurnLeft", Icon::Left, {-535, 120}), "TurnLeft").Hidden();
    panel.Logic->RotateRight =
        Ui::HoldsVirtualButton(ThumbButton(panel.Touch, "TurnRight", Icon::Right, SecondPlace), "TurnRight").Hidden();
    panel.Logic->GetOutButton = AddHandledExit(panel.Touch);
}

void AddAircraftPanel(const CityStage& stage, HUDManager& hud) {
    const auto panel = AddPanel<Game::Vehicle::AircraftControlPanel>(
        stage, hud, ControlsType::Aircraft,
        {{"Space / Shift", "Throttle"}, {"W / S", "Climb, dive"}, {"A / D", "Turn"}, {"F", "Get out"}});
    panel.Logic->MoveJoystick = Ui::MoveStick(panel.Touch);
    panel.Logic->GetOutButton = AddHandledExit(panel.Touch);

    // The lever shows on any device, since it stays where it is left.
    const auto lever = Ui::Slider(panel.Root).Named("Throttle").Place(At::BottomRight, {-60, 90}, {440, 90});
    Ui::HudLabel(lever, "Throttle").Place(At::Top, {0, 44}, {300, 44});
    // The slider's value is the thrust itself rather than a fraction of it, so its top has to be
    // the full 45.
    lever->SetMax(JetThrust);
    // Lets the keys move the lever along the axis that the helicopter climbs by, so both craft
    // answer to Space and Shift.
    lever.Add<InputMap::SliderKeys>()->Axis = "Vertical_Heli";
    panel.Logic->AircraftSpeedSlider = lever;
}

/// A screen or dialog covers the middle of the view, or the game stands still.
bool IsMouseNeeded(Ref<SceneObject> hud) {
    // Samples the middle of the screen. Nothing there gives null, and the HUD's own parts do not
    // count as covering, or the mouse would be freed during play.
    const auto covering = Gui::Pointers::TopObjectAt(Screen::Size() / 2);
    // Only a scale of exactly zero counts as standing still; slow motion at 0.2 keeps the mouse
    // captured.
    return Time::Scale() == 0 || (covering && !covering->IsUnder(hud)) ||
           HUDManager::GlobalStateGUI() != Kr::Scripts::GlobalStateGUI::GAME;
}

}  // namespace

void AddControlPanels(CityStage& stage) {
    // The condition outlives this call, so it holds its own reference to the HUD instead of
    // referring to the stage.
    stage.Hud->AddComponent<InputMap::CursorCapture>()->Allowed = [hud = stage.Hud] { return !IsMouseNeeded(hud); };
    // A clear surface that turns drags into looking. It is added ahead of the panels so that their
    // buttons come after it and are not covered.
    Ui::Backdrop(Ui::TouchOnly(stage.Controls), Color::Clear).Named("Look").Add<Kr::Scripts::TouchLook>()->usePointer =
        true;

    // A HUDManager must already be in a loaded scene, though it may be inactive, since the result
    // is used without a test.
    HUDManager& hud = *FindInScenes<HUDManager>(Inactive::Include);
    // The list takes its type from its entries, so a new builder must have exactly the same
    // signature. The order here is also the order in which panels are registered with the HUD.
    for (const auto add : {AddOnFootPanel, AddCarPanel, AddMotorbikePanel, AddBicyclePanel, AddTankPanel,
                           AddHelicopterPanel, AddMechPanel, AddAircraftPanel}) {
        add(stage, hud);
    }
}

}  // namespace Content
