#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "game/minigames/framework/GambleState.h"

namespace Code::Game::Gambles {

/// Makes a pay table row pulse while it is the winning one.
class CombinationHighlighter : public Engine::Component {
public:
    int index = -1;  ///< A header keeps -1, and so never wins.
    Engine::Ref<Engine::Gui::Image> image;
    Engine::Color onColor;
    Engine::Color offColor;
    Engine::Gradient colorAnimation;  ///< Run through once a second.

    void SetIndex(int value) { index = value; }

    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFrame() override;

private:
    void FollowWinner(int rowIndex) { Light(rowIndex == index); }
    void FollowState(GambleState state);
    void Light(bool won);

    float time = 0.0f;
    bool winIndex = false;
};

}  // namespace Code::Game::Gambles
