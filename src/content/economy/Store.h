#pragma once

#include "content/interface/Panels.h"
#include "content/scenes/CityStage.h"

namespace Content {

/// The store behind the pause menu: tabs of goods built from the catalogue's divisions, with what the chosen one is,
/// what it needs, and buttons to buy and to wear it. Its own goods are the accessories. Also the day's
/// sales, which lower prices in every shop. What the goods need leads to the level and VIP panels. Needs the shop.
/// While a job sends the player to buy goods there, its tabs and goods light the way.
Ui::Element AddStore(CityStage& stage, Ui::Element levels, Ui::Element vip);
/// The control, which leads to the store, lights up too while such a job runs. Needs the store.
void GuideToStore(Engine::Ref<Engine::SceneObject> way, float cornerRadius);

}  // namespace Content
