/*
 * Feeds made-up touches, mouse events and frames to widgets and checks what they report: clicks,
 * slider values, scroll positions and pages. A test places rectangles on the screen, hangs
 * components on them, posts a press, its moves and its release in that order, and then reads the
 * widget. Where something moves on after the release, the test runs some seconds first, so that it
 * checks the place of rest.
 */
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clip.h"
#include "engine/ui/Pager.h"
#include "engine/ui/Slider.h"
#include "support/WidgetTest.h"

namespace {

using namespace Engine;
using namespace Engine::Gui;
using enum TouchPhase;

class PointerTest : public Testing::WidgetTest {
protected:
    // The listener adds to one count for the whole fixture, so a test with two buttons sees how
    // many clicks there were but not whose they were.
    Ref<Button> AddButton(Rect area, Ref<SceneObject> parent = nullptr) {
        const auto button = AddArea(area, parent)->AddComponent<Button>();
        button->Clicked.Add([this] { ++clicks; });
        return button;
    }

    // GoogleTest builds a new fixture for each test, so the count starts at zero every time.
    int clicks = 0;
};

TEST_F(PointerTest, TwoFingersWorkTwoWidgetsWhilePaused) {
    // With time standing still, presses, drags and clicks have to work without the scaled clock.
    Time::SetScale(0);
    AddButton({1000, 0, 200, 200});
    const auto slider = AddArea({0, 0, 400, 100})->AddComponent<Slider>();
    Touch(Began, {100, 50}, 1);
    Touch(Began, {1100, 100}, 2);
    // This point lies far above the slider, which is 100 high, but the finger that pressed it
    // keeps hold of it. Only x counts: 300 / 400 = 0.75.
    Touch(Moved, {300, 500}, 1);
    Touch(Ended, {1100, 100}, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    EXPECT_TRUE(slider->IsPressed());
}

TEST_F(PointerTest, OnlyAReachableButtonIsClicked) {
    const auto panel = AddArea({0, 0, 300, 300});
    const auto group = panel->AddComponent<CanvasGroup>();
    // The button is 600 wide on a panel of 300, so the point {500, 100} is on the button but
    // outside the panel. That tap counts until the panel gets a Clip.
    const auto button = AddButton({0, 0, 600, 200}, panel);
    const auto isClicked = [&](Vec2 point = {100, 100}) {
        Tap(point);
        // Reading the count also resets it, so each call judges its own tap alone.
        return std::exchange(clicks, 0) == 1;
    };
    EXPECT_TRUE(isClicked({500, 100}));
    panel->AddComponent<Clip>();
    EXPECT_FALSE(isClicked({500, 100}));

    // Each flag is set back before the next one is tried, so a refused click is due to that one
    // flag.
    for (bool* flag : {&group->Interactable, &group->BlocksPointer, &button->Interactable}) {
        *flag = false;
        EXPECT_FALSE(isClicked());
        *flag = true;
    }
    panel->SetLocalScale({});
    EXPECT_FALSE(isClicked());
    panel->SetLocalScale(Vec3::One);

    // A later area over the whole screen takes the tap although it has no button. The canvas added
    // next lifts the button above it by sorting order.
    AddArea({0, 0, 1920, 1080});
    EXPECT_FALSE(isClicked());
    button->Object().AddComponent<Canvas>([](Canvas& lifted) {
        lifted.OverrideSorting = true;
        lifted.SortingOrder = 10;
    });
    EXPECT_TRUE(isClicked());

    // Pressed on the button but released away from it, which is no click.
    Touch(Began, {100, 100});
    Touch(Ended, {900, 900});
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, TheMouseClicksUnlessItIsLocked) {
    AddButton({0, 0, 200, 200});
    Input::PostMousePosition({100, 100});
    for (bool locked : {false, true}) {
        Input::PostKey(Key::MouseLeft, true);
        Input::PostKey(Key::MouseLeft, false);
        Input::SetCursorLocked(locked);
        RunFrames(2);
        // The count is not reset between the passes: the unlocked one brings it to 1 and the
        // locked one has to leave it there.
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(PointerTest, AFailingListenerThatDestroysItsButtonEndsOnlyItsClick) {
    ExpectError("broken");
    AddButton({0, 0, 200, 200});
    // Both buttons cover the same rectangle, and the later one lies on top and gets the first tap.
    const auto top = AddButton({0, 0, 200, 200});
    top->Clicked.Add([top] {
        DestroyNow(top->Object());
        throw std::runtime_error("broken");
    });
    Tap({100, 100});
    Tap({100, 100});
    // One click comes from the top button before it is gone, the other from the button beneath,
    // which the second tap reaches.
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, ADragScrollsGlidesToTheEndAndClicksNothing) {
    const auto view = AddArea({0, 0, 400, 400})->AddComponent<ScrollView>();
    // The content is 1000 high in a view of 400, so it can travel 600. It is a button itself, so
    // the drag starts on something that could be clicked.
    view->Content = AddButton({0, -600, 400, 1000}, view->Object())->Box();
    EXPECT_EQ(view->NormalizedPosition().y, 1);
    Touch(Began, {200, 20});
    for (float y = 80; y <= 320; y += 60) Touch(Moved, {200, y});
    // Five moves of 60 carry the content 300 of its 600, from 1 down to 0.5.
    EXPECT_FLOAT_EQ(view->NormalizedPosition().y, 0.5f);
    Touch(Ended, {200, 320});
    // No finger is down any more; the speed left from the drag has to carry the content through
    // the other half.
    RunSeconds(2);
    EXPECT_NEAR(view->NormalizedPosition().y, 0, 1e-4f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, APagerComesToRestOnAPage) {
    const auto pager = AddArea({0, 0, 400, 400})->AddComponent<Pager>();
    const auto content = AddArea({}, pager->Object());
    pager->Content = Rectangle::Of(content);
    for (int i = 0; i < 3; ++i) AddArea({}, content);
    std::vector<int> pages;
    pager->PageChanged.Add([&](int page) { pages.push_back(page); });
    RunFrames();

    Touch(Began, {350, 200});
    Touch(Moved, {250, 200});
    Touch(Ended, {250, 200});
    RunSeconds(1);
    EXPECT_NEAR(Rectangle::Of(content->Child(1))->ScreenRect().x, 0, 0.5f);
    // Page 9 is past the last of three, so the pager goes to page 2. NextPage has nowhere to go
    // from there and reports nothing.
    pager->GoToPage(9);
    pager->NextPage();
    EXPECT_EQ(pages, (std::vector{1, 2}));
}

TEST_F(PointerTest, APagerOfNarrowPagesRestsEachInTheMiddleAsFarAsTheEndsLetAndADragKeepsWhatItShows) {
    constexpr float Width = 100;
    const auto pager = AddArea({0, 0, 4 * Width, 400})->AddComponent<Pager>();
    pager->FitPagesToView = false;
    const auto content = AddArea({0, 0, 10 * Width, 400}, pager->Object());
    pager->Content = Rectangle::Of(content);
    for (int i = 0; i < 10; ++i) AddArea({i * Width, 0, Width, 400}, content);
    std::vector<int> pages;
    pager->PageChanged.Add([&](int page) { pages.push_back(page); });
    // The pager's left edge is at x = 0, so this is also the page's place within the view.
    const auto left = [&](int page) { return Rectangle::Of(content->Child(page))->ScreenRect().x; };
    RunFrames();

    // A page near an end stays where it is, and one between them comes to the middle.
    for (const auto& [page, at] : {std::pair{1, 100.0f}, {5, 150.0f}, {9, 300.0f}, {6, 150.0f}}) {
        // Page 5 has room on both sides and rests at (400 - 100) / 2 = 150. Page 1 cannot, as the
        // content would have to leave its left end, so it stays at 100. For page 9 the content
        // stops after 1000 - 400 = 600, which leaves 900 - 600 = 300.
        pager->GoToPage(page);
        RunSeconds(1);
        EXPECT_NEAR(left(page), at, 0.5f) << page;
    }
    // Slowly dragged a page and a bit back: the page nearest the middle comes to rest there.
    pages.clear();
    Touch(Began, {200, 200});
    // Sixty small moves make 120 in all. Page 6 rested at 150, so page 5 is now at 170 and page 4
    // at 70; page 5 is nearest to 150.
    for (int step = 1; step <= 60; ++step) Touch(Moved, {200 + 2.0f * step, 200});
    Touch(Ended, {320, 200});
    RunSeconds(1);
    EXPECT_EQ(pages, std::vector{5});
    EXPECT_NEAR(left(5), 150, 0.5f);
    // A flick goes on to the next page however little it moved.
    Touch(Began, {200, 200});
    // Thirty is less than half a page, so by nearness page 5 would stay. The speed of the single
    // move decides for page 6.
    Touch(Moved, {170, 200});
    Touch(Ended, {170, 200});
    RunSeconds(1);
    EXPECT_EQ(pages, (std::vector{5, 6}));
    // At an end, where several pages rest alike, a drag that cannot move the content keeps the page on show.
    pager->GoToPage(0);
    RunSeconds(1);
    // GoToPage(0) reports a change of its own, which must not count against the drag.
    pages.clear();
    Touch(Began, {200, 200});
    for (int step = 1; step <= 20; ++step) Touch(Moved, {200 + 2.0f * step, 200});
    Touch(Ended, {240, 200});
    RunSeconds(1);
    EXPECT_TRUE(pages.empty());
    // With the content at its start, pages 1 and 2 at 100 and 200 are both nearer the middle than
    // page 0, so choosing by nearness alone would report a change here.
    EXPECT_NEAR(left(0), 0, 0.5f);
}

TEST_F(PointerTest, ASliderRaisesOnlyRealChanges) {
    const auto slider = AddArea({})->AddComponent<Slider>();
    std::vector<float> heard;
    slider->Changed.Add([&](float value) {
        heard.push_back(value);
        // Setting the value just heard is no change, so the listener does not call itself without
        // end.
        slider->SetValue(value);
    });
    slider->WholeNumbers = true;
    slider->SetRange(2, 10);
    slider->SetValue(2.2f);
    slider->SetValue(50);
    slider->SetMax(6);
    // 2.2 rounds to 2, which is heard once; 50 is cut to the maximum of 10; lowering the maximum
    // to 6 takes the value down with it.
    EXPECT_EQ(heard, (std::vector<float>{2, 10, 6}));
}

}  // namespace
