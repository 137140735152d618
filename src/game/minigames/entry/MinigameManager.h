/*
 * Keeps the casino games in one list and lets other components reach it through a static instance.
 * A game is addressed by its position, so reordering the list changes what a stored index refers
 * to.
 */
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Code::Game::Gambles {

class GambleManager;

/// One casino game and the HUD button that starts it.
struct MiniGame {
    Engine::Ref<Engine::SceneObject> miniGameButton;
    Engine::Ref<GambleManager> gamble;
    Engine::Ref<Engine::Gui::Image> image;
    Engine::Ref<Engine::Sprite> sprite;

    Engine::Ref<Engine::SceneObject> MiniGameButton() const { return miniGameButton; }
    Engine::Ref<GambleManager> GetGamble() const { return gamble; }
    Engine::Ref<Engine::Gui::Image> GetImage() const { return image; }
    Engine::Ref<Engine::Sprite> GetSprite() const { return sprite; }
};

/// The list of the city's casino games.
class MinigameManager : public Engine::Component {
public:
    std::vector<MiniGame> miniGames;

    // Empty until WhenAwake has run; if several managers wake, the last one is returned.
    static Engine::Ref<MinigameManager> Instance() { return instance; }
    // Throws for an index outside the list. The reference dies when the list is reallocated, so a
    // caller that keeps the entry should copy it.
    const MiniGame& GetMiniGameByIndex(int index) const { return miniGames.at(index); }

    void WhenAwake() override { instance = this; }

private:
    static inline Engine::Ref<MinigameManager> instance;
};

}  // namespace Code::Game::Gambles
