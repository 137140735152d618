#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace Game::MiniMap {
class MetroMarkForMiniMap;
}  // namespace Game::MiniMap

namespace Game::GlobalComponent {

class CutsceneManager;

/// A station, with its ways down and up.
class Metro : public Engine::Component {
public:
    static constexpr float MetroHight = -2;

    Engine::Ref<Engine::SceneObject> EnterPoint;  ///< Where an arriving player stands.
    Engine::Ref<CutsceneManager> MainEnterCutsceneManager;
    Engine::Ref<CutsceneManager> MainExitCutsceneManager;
    Engine::Ref<Game::MiniMap::MetroMarkForMiniMap> MetroMark;

    void EnterInMetro(std::function<void()> callback);
    void ExitFromMetro();

    void WhenStarted() override;
    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;
};

}  // namespace Game::GlobalComponent
