/*
 * Builds a rating box from bare scene objects and plays it through opening, choosing stars,
 * submitting and closing. The box reports through its own widgets and through the shared counter
 * GlobalVariables::blockInput, which goes up by one on opening and back down on closing. The tests
 * let time run between most steps, so that the box has settled before its state is read.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "game/economy/rating/RateBox.h"
#include "game/economy/rating/StarBox.h"
#include "game/economy/rating/StarRate.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "support/EngineTest.h"

using namespace Engine;
using Kr::Scripts::GlobalVariables;

namespace {

constexpr Color Lit = Color::Yellow;
constexpr Color Unlit = Color::Grey;

// Holds a closed box whose widgets are in their starting state, which is what the reopening test
// later compares against.
class RatingTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        const auto root = SceneObject::Create("Rating");
        const auto panel = root->AddComponent<Gui::CanvasGroup>();
        const auto boxObject = root->AddChild("Box");
        Gui::Rectangle::Of(boxObject)->SetSizeDelta({900, 400});
        // The member box is assigned only when AddComponent returns, so the callback has to reach
        // the component through its parameter.
        box = boxObject->AddComponent<RateBox>([&](RateBox& rating) {
            rating.panel = panel;
            // The two heights differ so that a box left at its enlarged size can be told from one
            // that went back.
            rating.smallBoxHeight = 400;
            rating.bigBoxHeight = 700;
            rating.title = boxObject->AddChild("Title")->AddComponent<Gui::Label>();
            rating.title->Text = "Enjoying it?";
            rating.des = boxObject->AddChild("Description")->AddComponent<Gui::Label>();
            rating.textBox = boxObject->AddChild("Feedback");
            rating.textBox->AddComponent<Gui::CanvasGroup>();
            rating.textBox->SetActive(false);
            rating.submitbtn = boxObject->AddChild("Send");
            rating.okBtn = boxObject->AddChild("OK");
            rating.submitbtn->SetActive(false);
            rating.okBtn->SetActive(false);
            rating.thanksImage = boxObject->AddChild("Thanks")->AddComponent<Gui::Image>();
            rating.thanksImage->Object().SetActive(false);

            const auto starsObject = boxObject->AddChild("Stars");
            starsObject->AddComponent<Gui::CanvasGroup>();
            rating.starBox = starsObject->AddComponent<StarBox>([&](StarBox& stars) {
                stars.on = Lit;
                stars.off = Unlit;
                // Each star starts in the unlit colour, and its StarRate is added to the list in
                // the order of creation.
                for (int star = 0; star < 5; ++star) {
                    const auto image = starsObject->AddChild("Star")->AddComponent<Gui::Image>();
                    image->Tint = Unlit;
                    stars.stars.push_back(image->Object().AddComponent<StarRate>());
                }
            });
        });
        // The whole panel starts hidden, so each test has to call OpenRateBox first.
        root->SetActive(false);
    }

    Ref<RateBox> box;
};

TEST_F(RatingTest, ABoxRatedBelowFiveOpensAgainAtItsStars) {
    box->OpenRateBox();
    RunFrames();
    // Four stars is below the full five, so the box must not count as rated once it is closed.
    box->starBox->SetStar(4);
    RunSeconds(1);
    box->Submit();
    RunSeconds(1);
    box->OK();
    RunSeconds(1);
    EXPECT_EQ(GlobalVariables::blockInput, 0);
    EXPECT_FALSE(box->rated);

    // The second opening has to undo everything the first round changed: buttons, thanks image,
    // title, height and stars.
    box->OpenRateBox();
    RunSeconds(1);
    EXPECT_EQ(GlobalVariables::blockInput, 1);
    EXPECT_FALSE(box->okBtn->IsActive());
    EXPECT_FALSE(box->submitbtn->IsActive());
    EXPECT_FALSE(box->textBox->IsActive());
    EXPECT_FALSE(box->thanksImage->Object().IsActive());
    EXPECT_EQ(box->title->Text, "Enjoying it?");
    EXPECT_EQ(box->title->Tint.a, 1);
    EXPECT_EQ(Gui::Rectangle::Of(box->Object())->SizeDelta().y, 400);
    const auto stars = box->starBox->GetComponent<Gui::CanvasGroup>();
    EXPECT_EQ(stars->Alpha, 1);
    // The stars must take touches again, or the reopened box could be seen but not rated.
    EXPECT_TRUE(stars->BlocksPointer);
    for (const auto& star : box->starBox->stars) EXPECT_EQ(star->GetComponent<Gui::Image>()->Tint, Unlit);

    // It takes a new rating as the first one.
    box->starBox->SetStar(2);
    RunSeconds(1);
    // The send button was hidden on reopening and appears only after stars are chosen.
    EXPECT_TRUE(box->submitbtn->IsActive());
    EXPECT_EQ(box->title->Text, "Feedback is appreciated!");
    box->Submit();
    RunSeconds(1);
    box->OK();
    // Two openings and two closings balance out at 0.
    EXPECT_EQ(GlobalVariables::blockInput, 0);
}

TEST_F(RatingTest, ABoxClosedAfterARestartLeavesNoNegativeBlock) {
    box->OpenRateBox();
    RunFrames();
    EXPECT_EQ(GlobalVariables::blockInput, 1);
    GlobalVariables::blockInput = 0;  // what a restart does to every block
    // Closing after the counter was cleared must stop at 0. A plain decrement would give -1, and
    // the next opening would then bring it to 0 and block nothing.
    box->OK();
    EXPECT_EQ(GlobalVariables::blockInput, 0);
}

}  // namespace
