#pragma once

#include "content/scenes/CityStage.h"
#include "engine/math/Vec3.h"

namespace Content {

/// A walled lot beyond the city where gangs come at the hero in tides. It is offered by a ring of light on the market
/// square; a panel asks before he is taken there. Needs the quest hub, so it comes after the quests.
void AddWaveArena(CityStage& stage);

/// The middle of the lot; its walls are 50 m apart, with gates in the middle of the south and north ones.
Engine::Vec3 WaveLot();
/// Where the hero is offered the waves.
Engine::Vec3 WaveOffer();
/// Where he is set down in the lot, and beside which each tide lines up.
Engine::Vec3 WaveStart();
/// The ring in the lot that takes him back to the offer once no wave is on.
Engine::Vec3 WaveWayBack();

}  // namespace Content
