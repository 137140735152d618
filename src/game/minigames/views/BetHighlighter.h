#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Code::Game::Gambles {

/// Lights a pay table cell while its column is the current bet.
class BetHighlighter : public Engine::Component {
public:
    int index = 0;
    Engine::Ref<Engine::Gui::Image> image;
    Engine::Color onColor;
    Engine::Color offColor;

    void SetIndex(int value) { index = value; }

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void FollowBet(int betIndex, int betValue);
};

}  // namespace Code::Game::Gambles
