#pragma once

#include <string>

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
    float bigBoxHeight = 0.0f;  ///< Of this object's rectangle, once a star is chosen.
    Engine::Ref<Engine::Gui::Image> thanksImage;
    bool rated = false;

    void OpenRateBox();
    void SetStar(int star);
    void Submit();
    void RateAndReview();
    void OK();
    Engine::Routine StartTheReview();

private:
    /// Back to the stars alone, with the texts that the box first showed.
    void Restore();
    void ChangeTexts(const std::string& newTitle, const std::string& newDescription);

    Tween::Handle desTextFadeTween;
    Tween::Handle titleTextFadeTween;
    bool firstTextsKept = false;
    std::string firstTitle;
    std::string firstDescription;
    int lastStar = 0;
    bool isOpen = false;  ///< The box holds an input block.
};
