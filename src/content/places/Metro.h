#pragma once

#include <string>

#include "content/scenes/CityStage.h"
#include "engine/math/Color.h"

namespace Game::GlobalComponent {
class CutsceneManager;
}  // namespace Game::GlobalComponent

namespace Content {

/// The stations and the map on which a destination is picked. The cutscene panel must be there.
void AddMetro(CityStage& stage);
/// A cutscene that fades the whole screen from one colour to the other, on a new child.
Engine::Ref<Game::GlobalComponent::CutsceneManager> AddFade(Engine::SceneObject& parent, std::string name,
                                                            Engine::Color from, Engine::Color to);

}  // namespace Content
