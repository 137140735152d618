#include <fmt/core.h>

#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "packages/markers/IndicatorLayer.h"
#include "packages/markers/Marker.h"
#include "packages/markers/MarkerCanvas.h"
#include "packages/markers/MarkerSystem.h"
#include "support/WidgetTest.h"

namespace {

using namespace Engine;
using namespace Markers;

class MarkersTest : public Testing::WidgetTest {
protected:
    MarkersTest() {
        system->Profile = {{{100, 0, 100}, {1000, 10, 1000}}, {2000, 2000}};
        system->Scale = 0.5f;
        system->Player = system->Object();
        marker->Settings = settings;
    }

    /// Where the graphic shows its first icon, from its own middle.
    static std::optional<Vec2> FirstIcon(Ref<Gui::Graphic> graphic) {
        Gui::Shape shape;
        graphic->Build(shape);
        if (shape.empty()) return std::nullopt;
        return (shape[0].Corners[0].Position + shape[0].Corners[2].Position) / 2;
    }

    /// A layer over the whole canvas, seen through a camera of the test's own, with the marker's indicator shown.
    Ref<IndicatorLayer> AddIndicators() {
        system->Camera = Spawn<Camera>();
        settings->ShowIndicator = true;
        const auto layer = canvas->AddChild("Indicators")->AddComponent<IndicatorLayer>();
        layer->Box()->Stretch();
        return layer;
    }

    Ref<MarkerSystem> system = Spawn<MarkerSystem>();
    Ref<MarkerSettings> settings = MakeAsset<MarkerSettings>();
    Ref<Marker> marker = Spawn<Marker>();
};

TEST_F(MarkersTest, TheMapFollowsThePlayerUnlessItIsFull) {
    const auto map = canvas->AddChild("Icons")->AddComponent<MarkerCanvas>();
    map->Box()->SetSize({236, 236});
    map->MapContainer = Gui::Rectangle::Of(canvas->AddChild("Container"));
    system->Player->SetPosition({300, 0, 0});
    marker->Object().SetPosition({300, 0, 40});
    RunFrames();
    EXPECT_EQ(map->MapContainer->AnchoredPosition(), Vec2(-200, 100));
    EXPECT_EQ(FirstIcon(map), Vec2(0, 40));

    marker->Object().SetPosition({-100, 0, 0});
    EXPECT_FALSE(FirstIcon(map));
    settings->StayOnMapEdge = true;
    EXPECT_EQ(FirstIcon(map), Vec2(-100, 0));
    marker->SetEnabled(false);
    EXPECT_FALSE(FirstIcon(map));

    system->FullMap = true;
    system->Player->SetPosition({});
    RunFrames();
    EXPECT_EQ(map->MapContainer->AnchoredPosition(), Vec2(-200, 100));
}

TEST_F(MarkersTest, IndicatorsShowTheWayAndHideByKind) {
    const auto layer = AddIndicators();
    marker->Object().SetPosition({0, 0, 50});
    EXPECT_LT(FirstIcon(layer).value().Length(), 1);

    marker->Object().SetPosition({10, 0, -50});
    const Vec2 behind = FirstIcon(layer).value();
    EXPECT_GT(behind.x, 0);
    EXPECT_TRUE(layer->Box()->LocalRect().Contains(behind));

    // Over an object at the screen's edge it stays whole on the screen.
    marker->Object().SetPosition({10, 0, 10});
    ASSERT_GT(system->Camera->WorldToViewport(marker->Object().Position()).x, 0.97f);
    ASSERT_LT(system->Camera->WorldToViewport(marker->Object().Position()).x, 1);
    const Rect edge = layer->Indicators().at(0).Area;
    EXPECT_LE(edge.Max().x, layer->Box()->LocalRect().Max().x);
    EXPECT_GT(edge.Max().x, layer->Box()->LocalRect().Max().x - 1);

    system->SetIndicatorsHidden(settings, true);
    EXPECT_FALSE(FirstIcon(layer));
}

// Two marks in one direction would draw their icons and distances on top of each other. The nearer keeps its place;
// the farther stands clear of it, still on the screen, and both distances read.
TEST_F(MarkersTest, IndicatorsInOneDirectionStandApart) {
    const auto layer = AddIndicators();
    layer->Arrow = MakeAsset<Sprite>();
    const Rect screen = layer->Box()->LocalRect();
    const auto other = Spawn<Marker>();
    other->Settings = settings;

    struct Case {
        const char* name;
        Vec3 nearer, farther;
    };
    for (const Case& c : {Case{"ahead", {0, 0, 12}, {0, 0, 57}}, Case{"off to the right", {56.7f, 0, 1}, {567, 0, 10}},
                          Case{"behind", {-3, 0, -20}, {-6, 0, -40}}, Case{"above", {0, 30, 10}, {0, 60, 20}}}) {
        SCOPED_TRACE(c.name);
        marker->Object().SetPosition(c.farther);
        other->SetEnabled(false);
        const Rect alone = layer->Indicators().at(0).Area;
        marker->Object().SetPosition(c.nearer);
        const Rect nearerAlone = layer->Indicators().at(0).Area;
        ASSERT_TRUE(nearerAlone.Overlaps(alone)) << "the case does not put the two in one place";

        other->SetEnabled(true);
        other->Object().SetPosition(c.farther);
        const auto shown = layer->Indicators();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].Area, nearerAlone);
        EXPECT_FALSE(shown[0].Area.Overlaps(shown[1].Area));
        EXPECT_EQ(shown[0].Distance, fmt::format("{} m", Math::RoundToInt(Vec3::Distance(c.nearer, {}))));
        EXPECT_EQ(shown[1].Distance, fmt::format("{} m", Math::RoundToInt(Vec3::Distance(c.farther, {}))));
        for (const auto& indicator : shown) {
            EXPECT_TRUE(screen.Contains(indicator.Area.Min()));
            EXPECT_TRUE(screen.Contains(indicator.Area.Max()));
        }
        Gui::Shape drawn;
        layer->Build(drawn);
        EXPECT_EQ(drawn.size(), shown[0].Quads.size() + shown[1].Quads.size());
    }
}

// A shown panel of the HUD would cover an indicator: it steps off the panel as it would off another indicator, and
// goes back over its object once the panel is hidden.
TEST_F(MarkersTest, IndicatorsStepOffThePanelsThatAreShown) {
    const auto layer = AddIndicators();
    const auto panel = Gui::Rectangle::Of(canvas->AddChild("Lesson"));
    panel->Place(Gui::At::Centre, {0, 40}, {400, 200});
    layer->KeepClearOf = {panel, nullptr};
    marker->Object().SetPosition({0, 0, 12});

    const Rect covered = panel->RectIn(layer->Object());
    const Rect stepped = layer->Indicators().at(0).Area;
    EXPECT_FALSE(stepped.Overlaps(covered));
    EXPECT_TRUE(layer->Box()->LocalRect().Contains(stepped.Min()));

    for (const bool fadedOut : {false, true}) {
        SCOPED_TRACE(fadedOut ? "faded out" : "switched off");
        if (fadedOut) panel->Object().AddComponent<Gui::CanvasGroup>()->Alpha = 0;
        panel->Object().SetActive(fadedOut);
        const Rect over = layer->Indicators().at(0).Area;
        EXPECT_TRUE(over.Overlaps(covered));
        EXPECT_LT(std::abs(over.Center().x), 4);
    }
}

// Stepping towards the middle, an indicator may pass it and meet panels all the way to the edge: rather than leave
// the screen it steps the other way.
TEST_F(MarkersTest, IndicatorsThatWouldStepOffTheScreenStepTheOtherWay) {
    const auto layer = AddIndicators();
    const Rect view = layer->Box()->LocalRect();
    marker->Object().SetPosition({0, 0, 12});
    const Rect alone = layer->Indicators().at(0).Area;
    // A column from the middle of the indicator to the edge that lies past the middle of the screen from it.
    const bool towardsTheMiddleIsDown = alone.Center().y >= view.Center().y;
    const auto panel = Gui::Rectangle::Of(canvas->AddChild("Column"));
    if (towardsTheMiddleIsDown)
        panel->Place(Gui::At::Bottom, {}, {400, alone.Center().y - view.y});
    else
        panel->Place(Gui::At::Top, {}, {400, view.Max().y - alone.Center().y});
    layer->KeepClearOf = {panel};

    const Rect stepped = layer->Indicators().at(0).Area;
    EXPECT_FALSE(stepped.Overlaps(panel->RectIn(layer->Object())));
    EXPECT_GE(stepped.y, view.y);
    EXPECT_LE(stepped.Max().y, view.Max().y);
}

// A job's marks are made in their holder while the game runs, and dropped again. Each one that is shown, and each of
// its captions that reads something, is kept clear of as a panel is.
TEST_F(MarkersTest, IndicatorsStepOffTheMarksMadeInAHolderWhileTheGameRuns) {
    const auto layer = AddIndicators();
    const auto holder = canvas->AddChild("Marks");
    Gui::Rectangle::Of(holder)->Stretch();
    layer->KeepClearOfWhatIsIn = {holder, nullptr};
    marker->Object().SetPosition({0, 0, 12});
    const Rect alone = layer->Indicators().at(0).Area;

    // Made after the layer was set up: a mark off to the side, whose caption lies over the indicator.
    const auto mark = holder->AddChild("Mark");
    Gui::Rectangle::Of(mark)->Place(Gui::At::Centre, {300, 0}, {64, 64});
    const auto caption = mark->AddChild("Distance")->AddComponent<Gui::Label>();
    caption->Box()->Place(Gui::At::Centre, {-300, 0}, {150, 42});
    const Rect captionArea = caption->Box()->RectIn(layer->Object());
    ASSERT_TRUE(captionArea.Overlaps(alone));

    EXPECT_EQ(layer->Indicators().at(0).Area, alone) << "a caption with no text shows nothing";
    caption->Text = "40 m";
    EXPECT_FALSE(layer->Indicators().at(0).Area.Overlaps(captionArea));
    mark->AddComponent<Gui::CanvasGroup>()->Alpha = 0;
    EXPECT_EQ(layer->Indicators().at(0).Area, alone) << "a hidden mark";

    // A second mark straight over the indicator, and then dropped.
    const auto over = holder->AddChild("Over");
    Gui::Rectangle::Of(over)->Place(Gui::At::Centre, {}, {64, 64});
    EXPECT_FALSE(layer->Indicators().at(0).Area.Overlaps(Gui::Rectangle::Of(over)->RectIn(layer->Object())));
    DestroyNow(over);
    EXPECT_EQ(layer->Indicators().at(0).Area, alone);
}

}  // namespace
