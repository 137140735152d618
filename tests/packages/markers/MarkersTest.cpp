#include "engine/render/Camera.h"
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
    system->Camera = Spawn<Camera>();
    settings->ShowIndicator = true;
    const auto layer = canvas->AddChild("Indicators")->AddComponent<IndicatorLayer>();
    layer->Box()->Stretch();
    marker->Object().SetPosition({0, 0, 50});
    EXPECT_LT(FirstIcon(layer).value().Length(), 1);

    marker->Object().SetPosition({10, 0, -50});
    const Vec2 behind = FirstIcon(layer).value();
    EXPECT_GT(behind.x, 0);
    EXPECT_TRUE(layer->Box()->LocalRect().Contains(behind));

    system->SetIndicatorsHidden(settings, true);
    EXPECT_FALSE(FirstIcon(layer));
}

}  // namespace
