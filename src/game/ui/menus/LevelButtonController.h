/*
 * Couples a level's number and progress with the callback that receives the number. Init() has to
 * come first, as SelectLevel() does nothing while the callback is empty.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/ui/menus/LevelInfo.h"

/// One level's button with its stars.
class LevelButtonController : public Engine::Component {
public:
    using LevelSelected = std::function<void(int)>;

    // Lit from the front, so their order here matters.
    std::vector<Engine::Ref<Engine::SceneObject>> Stars;
    Engine::Ref<Engine::Gui::Label> LevelText;
    Engine::Ref<Engine::Gui::Button> Button;

    void Init(LevelSelected levelSelected, const LevelInfo& levelInfo, int level);
    void SelectLevel();

private:
    LevelSelected _levelSelected;
    int _level = 0;
    LevelInfo _levelInfo;
};
