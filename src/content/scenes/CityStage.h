#pragma once

#include "engine/core/SceneObject.h"

namespace Waypoints {
class WaypointGraph;
}

namespace Content {

/// What the builders of the city scene share. Nothing wakes until all of them have run, so a later builder may still
/// wire what an earlier one made; `FindInScenes<T>(Inactive::Include)` finds it.
struct CityStage {
    using Object = Engine::Ref<Engine::SceneObject>;

    Object Scenery;
    Engine::Ref<Engine::NavSurface> Navigation;
    Engine::Ref<Waypoints::WaypointGraph> Waypoints;
    Object Sun;
    Object Managers;  ///< Never switched off; the parent of the scene's singletons.

    /// These start as bare objects in their places. The camera's and the player's builders fill them in.
    Object MainCamera;  ///< Has the camera. A child of "GameCamera".
    Object Hero;

    /// The layers of the canvas, from the back to the front. Each fills the screen.
    Object Canvas;
    Object Hud;       ///< "Game": all that shows during play, and is off at home.
    Object Marks;     ///< In the HUD: what follows things in the world, and the crosshair.
    Object Controls;  ///< In the HUD: the touch panels. They keep to the lower corners, under 480 units high.
    Object Displays;  ///< In the HUD: the places below, and whatever else is placed by hand.
    Object Screens;   ///< Home, shop, map, menu, casino.
    Object Dialogs;   ///< Pop-ups over the screens.
    Object Lines;     ///< What is said, over the pop-ups: it holds the game, and is read first.
    Object Notices;   ///< Short lines of the game's own that no pop-up may dim.

    /// Places in the HUD. The rows and columns lay out their children, which bring their own size.
    Object MiniMap;     ///< Top left, 280 square.
    Object Vitals;      ///< A column right of the map, 380 wide: level, health, armour, stamina.
    Object Objectives;  ///< A column under the map, 460 wide: quests and their timers.
    Object Banners;     ///< A column at the top centre, 520 wide: messages, a boss's health, the combo, the radio.
    Object TopBar;      ///< A row at the top right, 72 high: money, gems, and the buttons that open screens.
    Object Status;      ///< A column under the top bar, 320 wide: wanted stars, weapon and ammunition.
    Object Offers;      ///< A row left of the status, 84 high: buttons for offers and daily things.
    Object Prompts;     ///< A row low in the centre, 110 high: what can be entered or used here.
    Object Belt;        ///< A row at the bottom centre, 84 high: kits, armour and running power-ups.

    /// A new child of `Managers` with a `T`.
    template <class T>
    Engine::Ref<T> AddManager(std::string name) const {
        return Managers->AddChild(std::move(name))->AddComponent<T>();
    }
};

/// Builds the scenery and the empty frames above in the scene that is being loaded.
CityStage SetCityStage();

}  // namespace Content
