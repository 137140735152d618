#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::GameAchievements {

/// A five-star pop-up that sends a pleased player to the store page.
class RateGame : public Engine::Component {
public:
    static inline Engine::Ref<RateGame> instance;

    std::vector<Engine::Ref<Engine::Gui::Image>> star;
    Engine::Ref<Engine::Sprite> starGold;
    Engine::Ref<Engine::Sprite> starFail;
    Engine::Ref<Engine::SceneObject> main;

    void ButtonStar(int index);
    void OpenPopUp(bool check);
    Engine::Routine OpenRateGame(int index);

    void WhenAwake() override;
    void WhenStarted() override;

private:
    void LightStars(int count);
};

}  // namespace Game::GameAchievements
