#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/quests/tutorial/ClickableReverse.h"
#include "support/WidgetTest.h"

namespace {

using namespace Engine;
using namespace Engine::Gui;
using Game::GlobalComponent::Training::ClickableReverse;
using enum TouchPhase;

/// A button and a slider under an overlay that covers both.
class TutorialOverlayTest : public Testing::WidgetTest {
protected:
    TutorialOverlayTest() {
        AddArea({0, 0, 200, 200})->AddComponent<Button>()->Clicked.Add([this] { ++clicks; });
        slider = AddArea({400, 0, 400, 100})->AddComponent<Slider>();
        overlay = AddArea({0, 0, 1000, 600})->AddComponent<ClickableReverse>();
        overlay->RootRaycaster = canvas->GetComponent<Canvas>();
    }

    Ref<Slider> slider;
    Ref<ClickableReverse> overlay;
    int clicks = 0;
};

TEST_F(TutorialOverlayTest, PassesTapsAndHeldFingersOnToTheControlsUnderIt) {
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
    Tap({900, 500});  // Over nothing but the overlay.
    EXPECT_EQ(clicks, 1);

    // A finger held on the slider drags it, and lets it go wherever it is lifted.
    Touch(Began, {500, 50});
    EXPECT_TRUE(slider->IsPressed());
    Touch(Moved, {700, 50});
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    Touch(Ended, {900, 500});
    EXPECT_FALSE(slider->IsPressed());
    EXPECT_EQ(clicks, 1);
}

TEST_F(TutorialOverlayTest, LetsGoOfWhatItHeldWhenItCloses) {
    Touch(Began, {500, 50});
    ASSERT_TRUE(slider->IsPressed());
    overlay->Object().SetActive(false);
    RunFrames();
    EXPECT_FALSE(slider->IsPressed());
}

}  // namespace
