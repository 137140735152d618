#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/quests/cutscenes/Cutscene.h"

namespace Game::GlobalComponent {

/// Fades the cutscene panel from one colour to another.
class AnimatePanel : public Cutscene {
public:
    Engine::Color StartColor;
    Engine::Color EndColor;
    Engine::Color CurrentColor;
    float TimeOut = 0.0f;  ///< Seconds.
    float Speed = 1.0f;

    void StartScene() override;

    void EndScene(bool isCheck) override;

    void EachFrame() override;

private:
    float timer = 0.0f;
    Engine::Ref<Engine::Gui::Image> img;
};

}  // namespace Game::GlobalComponent
