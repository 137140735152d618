/*
 * Describes to the input player how keys, mouse and on-screen elements become game input. There
 * are two separate sets of key bindings: one feeds numbered actions, the other feeds virtual axes
 * and buttons read by name. Both are built as plain lists and handed over in a single Configure
 * call, together with the elements that touch widgets write to. The strings are the only link
 * between these tables, so a renamed action has to change in its keys, its element and the widgets
 * that use it.
 */
#include "content/controls/Controls.h"
#include "game/controls/PlayerActions.h"
#include "packages/input_map/Player.h"

namespace Content {

using Engine::Key;
using namespace InputMap;
namespace Actions = Kr::Scripts::PlayerActions;

namespace {

using Bindings = std::vector<Binding>;

// Takes the list by value and returns it eight bindings longer, so calls can be nested to steer
// several pairs of axes. S, Down, A and Left carry -1 and so push against W, Up, D and Right on
// the same axis.
Bindings WithSteering(Bindings bindings, const std::string& sideways, const std::string& ahead) {
    for (const Key key : {Key::W, Key::Up}) bindings.push_back({key, ahead});
    for (const Key key : {Key::S, Key::Down}) bindings.push_back({key, ahead, -1});
    for (const Key key : {Key::D, Key::Right}) bindings.push_back({key, sideways});
    for (const Key key : {Key::A, Key::Left}) bindings.push_back({key, sideways, -1});
    return bindings;
}

/// For the hero, cars, motorbikes, tanks and the map.
Bindings ActionKeys() {
    // A key may appear more than once and then feeds each name it is listed with: Left Shift is
    // both "Sprint" and one way of "Lean", and Space is both "Jump" and the other way. Each name
    // used here must also stand in the action table of InstallInputTables.
    return WithSteering({{Key::Space, "Jump"},
                         {Key::LeftShift, "Sprint"},
                         {Key::MouseLeft, "Fire"},
                         {Key::MouseRight, "Aim"},
                         {Key::F, "InteractiveObject"},
                         {Key::R, "Reload"},
                         {Key::Q, "NextWeapon"},
                         {Key::LeftShift, "Lean"},
                         {Key::Space, "Lean", -1},
                         {Key::Equals, "ZoomMap"},
                         {Key::Minus, "ZoomMap", -1},
                         {Mouse::X, "LookHorizontal"},
                         {Mouse::Y, "LookVertical"},
                         {Mouse::Moving, "Look"}},
                        "MoveHorizontal", "MoveVertical");
}

/// For the other vehicles, the radio, the super kick, the casino, the metro and its map.
Bindings VirtualKeys() {
    // These names are independent of the action names, even where they look alike: the map's zoom
    // is "MapZoom" here and "ZoomMap" among the actions. "Lean" also has other keys here, Left
    // Shift against Left Control, while Space and Left Shift work "Vertical_Heli".
    const Bindings keys{{Key::Space, "Jump"},
                        {Key::MouseLeft, "Fire"},
                        {Key::MouseRight, "Fire2"},
                        {Key::E, "SuperKick"},
                        {Key::G, "Metro"},
                        {Key::G, "Gamble"},
                        {Key::T, "Action"},
                        {Key::Q, "TurnLeft"},
                        {Key::E, "TurnRight"},
                        {Key::Space, "Vertical_Heli"},
                        {Key::LeftShift, "Vertical_Heli", -1},
                        {Key::LeftShift, "Lean"},
                        {Key::LeftControl, "Lean", -1},
                        {Key::X, "Radio"},
                        {Key::Z, "Radio", -1},
                        {Key::Equals, "MapZoom"},
                        {Key::Minus, "MapZoom", -1}};
    // The inner call adds the steering for vehicles and the outer one the same eight keys for the
    // map, so W drives both "Vertical" and "Vertical_Map". The list ends up with 17 + 8 + 8 = 33
    // bindings.
    return WithSteering(WithSteering(keys, "Horizontal", "Vertical"), "Horizontal_Map", "Vertical_Map");
}

/// Each element feeds the action of its name.
std::vector<CustomController::Element> Elements(std::initializer_list<const char*> names) {
    std::vector<CustomController::Element> elements;
    for (const char* name : names) elements.push_back({name, name});
    return elements;
}

}  // namespace

// The number in each action is the id that game code asks for, so an id must keep its meaning when
// rows are added or moved. Each of the 14 actions has an element of the same name among the axes
// or buttons; "FullTilt" is the one element without an action. The order of the buttons matters
// too: a new one put ahead of "FullTilt" would move it from sixth place, so add new ones at the
// end.
void InstallInputTables() {
    Player::Main().Configure({
        .Actions = {{Actions::MoveHorizontal, "MoveHorizontal"},
                    {Actions::MoveVertical, "MoveVertical"},
                    {2, "Jump"},
                    {3, "Sprint"},
                    {4, "Fire"},
                    {Actions::LookHorizontal, "LookHorizontal"},
                    {Actions::LookVertical, "LookVertical"},
                    {7, "InteractiveObject"},
                    {8, "Aim"},
                    {9, "NextWeapon"},
                    {10, "Reload"},
                    {11, "Lean"},
                    {12, "ZoomMap"},
                    {Actions::LookHeld, "Look"}},
        // The hero's scheme writes the sixth button by its number.
        .Controller = {.Axes = Elements(
                           {"MoveHorizontal", "MoveVertical", "LookHorizontal", "LookVertical", "Lean", "ZoomMap"}),
                       .Buttons = Elements({"Jump", "Sprint", "Fire", "InteractiveObject", "Aim", "FullTilt",
                                            "NextWeapon", "Reload", "Look"})},
        .Maps = {{"Desktop", {.Actions = ActionKeys(), .Virtual = VirtualKeys()}}},
    });
}

}  // namespace Content
