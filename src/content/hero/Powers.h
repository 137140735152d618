#pragma once

#include "content/scenes/CityStage.h"
#include "engine/core/Ref.h"

namespace Game::Items {
class GameItemAbility;
}

namespace Content {

/// The hero's super powers, which the shop sells among its supplies.
enum class Power {
    SuperKick,     ///< Active: E throws whoever or whatever stands before him.
    SuperLanding,  ///< Passive: he lands on his feet from any height.
    LandingBlast,  ///< Passive: with the super landing, a hard one throws everything around him.
};

/// Adds the powers to the catalogue, each bought once. The hero and his kick must be on `stage`.
void AddPowers(const CityStage& stage, Engine::SceneObject& catalogue);

/// The dialog in which a power that has just been bought is put into a slot. The shop's manager must be there.
void AddPowerSlots(const CityStage& stage);

Engine::Ref<Game::Items::GameItemAbility> PowerItem(Power power);

}  // namespace Content
