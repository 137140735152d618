#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "packages/tween/Tween.h"

class StarBox;

/// Asks for a star rating, and then for a store review or for feedback.
class RateBox : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::CanvasGroup> panel;
    Engine::Ref<StarBox> starBox;
    Engine::Ref<Engine::SceneObject> textBox;
    Engine::Ref<Engine::SceneObject> submitbtn;
    Engine::Ref<Engine::SceneObject> okBtn;
    Engine::Ref<Engine::Gui::Label> des;
    Engine::Ref<Engine::Gui::Label> title;
    float smallBoxHeight = 0.0f;
    float bigBoxHeight = 0.0f;
    Engine::Ref<Engine::Gui::Image> thanksImage;
    bool rated = false;

    void OpenRateBox();
    void SetStar(int star);
    void Submit();
    void RateAndReview();
    void OK();
    Engine::Routine StartTheReview();

private:
    Tween::Handle desTextFadeTween;
    Tween::Handle titleTextFadeTween;
    int lastStar = 0;
};
