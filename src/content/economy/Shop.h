#pragma once

#include "content/scenes/CityStage.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace Kr::Scripts {
class ShopPanel;
}

namespace Content {

/// The room's field of view, in degrees, until an item asks for another.
inline constexpr float ShopLens = 36;

// Metres from the room's camera to what is on show.
inline constexpr float VehicleViewDistance = 10;
inline constexpr float WeaponViewDistance = 3;

/// The preview room behind the store's panels: its lens, in degrees from bottom to top, and how much wider than what
/// it shows its view is kept.
inline constexpr float PreviewLens = 40;
inline constexpr float PreviewMargin = 1.25f;
// Metres that fit across its view from its camera's own place at the dummy who holds a weapon and at the garage. Its
// camera steps back for anything bigger.
inline constexpr float HeldRoom = 1.6f;
inline constexpr float GarageRoom = 4.5f;

/// The colour of the shops' hall, which their cameras clear to.
inline constexpr Engine::Color ShopHallColor = Engine::Color::Hex(0x3A4E7E);

/// A round hall, so that the view can go all the way round what stands in its middle.
void AddShopHall(Engine::Ref<Engine::SceneObject> room);

/// The shop screen, its room and its button in the top bar. The catalogue must be there.
void AddShop(CityStage& stage);

/// The room behind the screen, which shows the screen's selection.
void AddShopRoom(const Kr::Scripts::ShopPanel& screen);

/// The room that shows the chosen goods of the store behind the pause menu: a dummy of the hero at the wardrobe, the
/// weapon stand, the garage or the counter, and a camera that glides between them. Needs the store's links.
/// `openMiddle` is where on the screen the goods are to show, from -1 to 1 each way with y up.
void AddPreviewRoom(CityStage& stage, Engine::Vec2 openMiddle);

}  // namespace Content
