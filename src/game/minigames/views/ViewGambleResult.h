#pragma once

#include "engine/core/Component.h"
#include "game/minigames/framework/GambleState.h"

namespace Code::Game::Gambles::UI {

/// Base of the views that announce how a play ended.
class ViewGambleResult : public Engine::Component {
public:
    virtual void ShowResult(GambleState gambleState) = 0;
};

}  // namespace Code::Game::Gambles::UI
