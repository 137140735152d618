/*
 * Lays out areas on a canvas and checks where they land on the screen, how much of it they cover
 * and how large text wants to be. Anchors and layouts take effect when a frame runs, after which
 * ExpectOnScreen compares the outcome. Fills and clips are judged by the area of the painted
 * triangles, which CoveredArea adds up.
 */
#include "engine/ui/Clip.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/StackLayout.h"
#include "support/WidgetTest.h"

namespace {

using namespace Engine;
using namespace Engine::Gui;
using LayoutTest = Testing::WidgetTest;

void ExpectOnScreen(Ref<SceneObject> object, const Rect& wanted) {
    const Rect found = Rectangle::Of(object)->ScreenRect();
    EXPECT_CLOSE(Vec3(found.Min()), Vec3(wanted.Min()), 0.01f);
    EXPECT_CLOSE(Vec3(found.Size()), Vec3(wanted.Size()), 0.01f);
}

// Adds half the cross product of two sides for each three vertices. The absolute value makes
// winding irrelevant, but triangles that overlap count twice.
float CoveredArea(const Overlay& overlay) {
    float area = 0;
    const auto& corners = overlay.Vertices();
    for (size_t i = 0; i < corners.size(); i += 3) {
        area += std::abs(Vec2::Cross(corners[i + 1].Position - corners[i].Position,
                                     corners[i + 2].Position - corners[i].Position)) /
                2;
    }
    return area;
}

TEST_F(LayoutTest, AnchorsHoldOnEveryScreenSize) {
    const auto panel = AddArea({});
    Rectangle::Of(panel)->Stretch(Margins::All(20));
    const auto corner = AddArea({}, panel);
    Rectangle::Of(corner)->Place(At::TopRight, {-10, -10}, {200, 100});

    Screen::SetSize(960, 540);
    RunFrames();
    // The canvas is at half scale here, so the margins of 20 and 10 shrink to 10 and 5: 960 - 10 -
    // 5 - 100 = 845.
    ExpectOnScreen(corner, {845, 475, 100, 50});
    Screen::SetSize(2400, 1080);
    RunFrames();
    ExpectOnScreen(corner, {2170, 950, 200, 100});
}

TEST_F(LayoutTest, TheAnchoredPositionFollowsMovesCopiesAndNewParents) {
    const auto holder = AddArea({1000, 500, 400, 400});
    const auto object = AddArea({100, 100, 50, 50});
    object->SetPosition({300, 200, 0});
    EXPECT_EQ(Rectangle::Of(object)->AnchoredPosition(), Vec2(300, 200));

    // A copy keeps its anchored position and counts it from the new parent: 1000 + 300, 500 + 200.
    ExpectOnScreen(Instantiate(object, holder), {1300, 700, 50, 50});
    // A move to a new parent keeps the place on the screen instead, so the anchored position
    // becomes 300 - 1000 and 200 - 500.
    object->SetParent(holder);
    RunFrames();
    ExpectOnScreen(object, {300, 200, 50, 50});
    EXPECT_EQ(Rectangle::Of(object)->AnchoredPosition(), Vec2(-700, -300));
}

TEST_F(LayoutTest, NestedLayoutsSettleInOneFrame) {
    const auto column = AddArea({0, 0, 320, 10});
    column->AddComponent<StackLayout>([](StackLayout& stack) {
        stack.Spacing = 10;
        stack.StretchAcross = stack.FitContent = true;
    });
    const auto grid = AddArea({}, column);
    grid->AddComponent<GridLayout>()->FitHeight = true;
    Ref<SceneObject> lastCell;
    for (int i = 0; i < 5; ++i) lastCell = AddArea({}, grid);
    // Inactive, so its height of 500 must not count.
    AddArea({0, 0, 10, 500}, column)->SetActive(false);

    const auto row = AddArea({0, 0, 10, 40}, column);
    row->AddComponent<StackLayout>()->Vertical = false;
    AddArea({0, 0, 20, 40}, row);
    const auto rest = AddArea({0, 0, 1, 40}, row);
    rest->AddComponent<LayoutItem>()->Share = 1;

    RunFrames();
    // Cells of 100 fit three to a row of 320, so five take two rows: 200, plus 10 of spacing and
    // 40 for the row, is 250. The grid's height depends on its width, and the column's height on
    // the grid's.
    ExpectOnScreen(column, {0, 0, 320, 250});
    ExpectOnScreen(lastCell, {100, 50, 100, 100});
    ExpectOnScreen(rest, {20, 0, 300, 40});
}

TEST_F(LayoutTest, FillsAndClipsCoverTheRightArea) {
    const auto object = AddArea({0, 0, 100, 100});
    const auto image = object->GetComponent<Image>();
    for (Fill fill : {Fill::FromLeft, Fill::FromTop, Fill::Clockwise, Fill::CounterClockwise}) {
        // A turning fill covers area in proportion to its amount at these eighths, where its edge
        // meets a corner or the middle of a side: 0.125 is a triangle of 50 * 50 / 2 = 1250.
        for (float amount : {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}) {
            image->Fill = fill;
            image->FillAmount = amount;
            EXPECT_NEAR(CoveredArea(Paint()), 10000 * amount, 1) << static_cast<int>(fill) << " " << amount;
        }
    }
    // Leaves the oversized child as the only thing painted.
    image->SetEnabled(false);
    AddArea({-500, -500, 1000, 1000}, object);
    const auto clip = object->AddComponent<Clip>();
    EXPECT_NEAR(CoveredArea(Paint()), 10000, 1);
    clip->Round = true;
    // A circle of radius 50, with some tolerance because triangles only approximate it.
    EXPECT_NEAR(CoveredArea(Paint()), 2500 * Math::Pi, 50);
}

TEST_F(LayoutTest, TextTakesMarkupWrapsAndShrinks) {
    const auto label = canvas->AddChild("Label")->AddComponent<Label>();
    const auto sizeOf = [&](const std::string& text) {
        label->Text = text;
        return label->PreferredSize();
    };
    const Vec2 word = sizeOf("Привет’");
    EXPECT_EQ(sizeOf("<color=orange>Привет</color>’"), word);
    // An unknown tag is ordinary text and takes up room.
    EXPECT_GT(sizeOf("<what>Привет’").x, word.x);

    label->Box()->SetSize({word.x * 1.5f, word.y});
    label->Wrap = true;
    // Two words do not fit into one and a half, so the lines are a word, a word, an empty one and
    // a word. The space at the break adds no width.
    EXPECT_EQ(sizeOf("Привет’ Привет’\n\nПривет’"), Vec2(word.x, word.y * 4));
    // Without a space to break at, the text must be split inside.
    EXPECT_LE(sizeOf("Привет’Привет’Привет’").x, word.x * 1.5f);
    label->ShrinkToFit = true;
    EXPECT_LE(sizeOf("Привет’ Привет’").y, word.y);
}

}  // namespace
