#pragma once

#include "content/interface/Panels.h"
#include "game/economy/info_panels/ShopInfoPanelSkin.h"
#include "game/economy/info_panels/ShopInfoPanelVehicle.h"
#include "game/economy/info_panels/ShopInfoPanelWeapons.h"

// The panels that both shops show beside the chosen goods: name, description and the figures of its kind, on a glass
// plate at the parent's top right, `DetailsWidth` wide and `height` tall, hidden until they are shown.
namespace Content {

inline constexpr float DetailsWidth = 440;  ///< Canvas units.
/// The height that the weapon and vehicle panels need for their name, description and two figures.
inline constexpr float FiguresHeight = 340;

/// Damage, and the rate of attacks with the delay between them.
Ui::Built<Game::Shop::ShopInfoPanelWeapons> WeaponFigures(Ui::Parent parent, float height);
/// Top speed and acceleration.
Ui::Built<Game::Shop::ShopInfoPanelVehicle> VehicleFigures(Ui::Parent parent, float height);
/// A bar for each bonus that the garment gives.
Ui::Built<Game::Shop::ShopInfoPanelSkin> ClothesFigures(Ui::Parent parent, float height);

}  // namespace Content
