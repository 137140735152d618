/*
 * Draws the markers' indicators as quads of one shape. `Indicators` picks the markers by settings
 * and distance, and `Lay` builds each at its projected place, or on an ellipse near the edge when
 * it is out of view. `SetApart` then moves them off the panels and off each other, nearest first.
 * Rectangles and quads are in the layer's local space, and an indicator's area has to move
 * together with its quads.
 */
#include "packages/markers/IndicatorLayer.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextLayout.h"
#include "packages/markers/EdgeReach.h"
#include "packages/markers/Marker.h"
#include "packages/markers/MarkerSystem.h"

namespace Markers {

using namespace Engine;

namespace {

// Needs at least one quad: with none, low stays above high. `Lay` meets this, as it adds the icon
// first.
Rect BoundsOf(const Gui::Shape& shape) {
    Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 high = -low;
    for (const Gui::Quad& quad : shape) {
        for (const auto& corner : quad.Corners) {
            low = {std::min(low.x, corner.Position.x), std::min(low.y, corner.Position.y)};
            high = {std::max(high.x, corner.Position.x), std::max(high.y, corner.Position.y)};
        }
    }
    return Rect::FromCorners(low, high);
}

// Area is a stored copy of the quads' bounds, so both shift here; otherwise the overlap tests
// would use a stale place.
void Move(IndicatorLayer::Placed& placed, Vec2 by) {
    placed.Area.x += by.x;
    placed.Area.y += by.y;
    for (Gui::Quad& quad : placed.Quads)
        for (auto& corner : quad.Corners) corner.Position += by;
}

}  // namespace

std::vector<IndicatorLayer::Placed> IndicatorLayer::Indicators() const {
    std::vector<Placed> placed;
    const Ref<MarkerSystem> system = MarkerSystem::Instance();
    if (!system || !system->Player) return placed;
    const Ref<Camera> camera = system->Camera ? system->Camera : Camera::Main();
    if (!camera) return placed;

    for (const Ref<Marker>& marker : Marker::All()) {
        const MarkerSettings* settings = marker->Settings.Get();
        if (!settings || !settings->ShowIndicator || system->AreIndicatorsHidden(marker->Settings)) continue;
        const Vec3 position = marker->Object().Position();
        const float distance = Vec3::Distance(position, system->Player->Position());
        // A range of 0 or less means no limit.
        if (settings->IndicatorRange > 0 && distance > settings->IndicatorRange) continue;
        if (auto indicator = Lay(*settings, camera->WorldToViewport(position + marker->IndicatorOffset), distance))
            placed.push_back(std::move(*indicator));
    }
    SetApart(placed);
    return placed;
}

void IndicatorLayer::Build(Gui::Shape& shape) const {
    for (Placed& indicator : Indicators()) shape.insert(shape.end(), indicator.Quads.begin(), indicator.Quads.end());
}

std::optional<IndicatorLayer::Placed> IndicatorLayer::Lay(const MarkerSettings& settings, Vec3 viewportPoint,
                                                          float distance) const {
    const Rect view = Box()->LocalRect();
    const bool isBehind = viewportPoint.z <= 0;
    // The depth counts by itself, because a point behind the camera can still project into the
    // unit square.
    const bool isOutOfView = isBehind || !Rect{0, 0, 1, 1}.Contains(viewportPoint.XY());
    if (!viewportPoint.IsFinite() || (isOutOfView && !settings.ShowOffScreen)) return std::nullopt;

    Vec2 offset = Gui::PointIn(view, viewportPoint.XY()) - view.Center();
    // What is behind the player belongs on the lower edge, on the side to which he should turn.
    if (isBehind) offset = {-offset.x, -std::max(std::abs(offset.y), 1.0f)};
    // Scales the offset onto the ellipse. With half sizes of 400 by 300, (1200, 1200) reaches 3
    // and 4, so 5 in length, and becomes (240, 240). The minimum of 1 above keeps a point straight
    // behind from dividing zero by zero.
    if (isOutOfView) offset /= EdgeReach(offset, view.Size() / 2 - EdgeMargin, true);

    Placed indicator;
    indicator.Metres = distance;
    Gui::Shape& shape = indicator.Quads;
    const Vec2 centre = view.Center() + offset;
    const Vec2 size = Vec2::One * settings.IndicatorSize;
    const Color tint = settings.Tint * Tint;
    shape.push_back(Gui::Quad::OfSprite(Gui::RectAround(centre, size), settings.Icon, tint));
    // The caption normally goes below the icon, but above it when the arrow points down, so that
    // the two do not collide.
    const bool arrowIsBelow = isOutOfView && offset.y < 0;
    if (isOutOfView && Arrow) {
        // Placed above the icon first, then turned about the icon's centre until it points along
        // the offset.
        shape.push_back(Gui::Quad::OfSprite(Gui::RectAround(centre + Vec2{0, size.y * 0.8f}, size / 2), Arrow, tint));
        shape.back().Turn(centre, Vec2::SignedAngle(Vec2::Up, offset));
    }
    if (settings.ShowDistance) {
        static Gui::TextLayout caption;
        indicator.Distance = fmt::format("{} m", Math::RoundToInt(distance));
        caption.Set(indicator.Distance, {.Size = FontSize, .Bold = true});
        // Half of both heights makes icon and caption touch: an icon of 40 and a caption of 20 put
        // their centres 30 apart.
        const Vec2 place = centre + Vec2{0, (size.y + caption.Size().y) / (arrowIsBelow ? 2 : -2)};
        // A dark copy, slightly shifted, goes in before the tinted text and serves as its shadow.
        caption.Build(shape, Gui::RectAround(place + Vec2{2, -2}, {}), Gui::At::Centre, Color::Black.WithAlpha(0.7f),
                      Object());
        caption.Build(shape, Gui::RectAround(place, {}), Gui::At::Centre, Tint, Object());
    }
    indicator.Area = BoundsOf(shape);
    // One over an object at the screen's edge would hang off it.
    const auto inside = [](float low, float high, float from, float to) {
        // Gives the shift for one axis: a span from -10 to 30 in a view from 0 gets +10, and one
        // that ends 15 past the far side gets -15.
        return std::max(0.0f, from - low) - std::max(0.0f, high - to);
    };
    const Rect& area = indicator.Area;
    Move(indicator,
         {inside(area.x, area.Max().x, view.x, view.Max().x), inside(area.y, area.Max().y, view.y, view.Max().y)});
    return indicator;
}

void IndicatorLayer::SetApart(std::vector<Placed>& placed) const {
    // The nearest indicator is placed first, and farther ones make way for it. A stable sort keeps
    // markers at equal distance in their listed order.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.Metres < b.Metres; });
    const Rect view = Box()->LocalRect();
    std::vector<Rect> taken;
    const auto shown = [](const Gui::Rectangle& panel) {
        // A group faded to 0 leaves its panel active, so activity alone would keep room for
        // something that cannot be seen.
        const auto groups = panel.Object().GetComponentsInParent<Gui::CanvasGroup>();
        return panel.Object().IsActiveInScene() &&
               std::ranges::none_of(groups, [](const Ref<Gui::CanvasGroup>& group) { return group->Alpha <= 0; });
    };
    const auto keepClearOf = [&](const Ref<Gui::Rectangle>& panel) {
        if (panel && shown(*panel)) taken.push_back(panel->RectIn(Object()));
    };
    for (const Ref<Gui::Rectangle>& panel : KeepClearOf) keepClearOf(panel);
    for (const Ref<SceneObject>& holder : KeepClearOfWhatIsIn) {
        // Looks two levels down, at each child and at its own children. A null holder counts as
        // having none.
        for (const Ref<SceneObject>& piece : holder ? holder->Children() : std::vector<Ref<SceneObject>>{}) {
            keepClearOf(piece->GetComponent<Gui::Rectangle>());
            for (const Ref<SceneObject>& part : piece->Children()) {
                const auto caption = part->GetComponent<Gui::Label>();
                // A label without text shows nothing, so it takes no room; parts without a label
                // count as they are.
                if (!caption || !caption->Text.empty()) keepClearOf(part->GetComponent<Gui::Rectangle>());
            }
        }
    }
    // Always the same way, so that it never steps back onto one that it has passed.
    const auto stepOff = [&](Placed& indicator, Vec2 way) {
        for (std::size_t step = 0;; ++step) {
            const auto covered = std::find_if(taken.begin(), taken.end(), [&](const Rect& other) {
                const Rect kept{other.x - Gap, other.y - Gap, other.Width + 2 * Gap, other.Height + 2 * Gap};
                return kept.Overlaps(indicator.Area);
            });
            if (covered == taken.end()) return true;
            // Each step passes one rectangle for good, so more steps than rectangles cannot help.
            // With two taken, it moves at most twice and checks once more.
            if (step == taken.size()) return false;
            const Rect other = *covered;
            const Rect& area = indicator.Area;
            // Puts the near edge one Gap past the obstacle. With a Gap of 6 and a panel from y 100
            // to 140, an indicator going up gets its lower edge at 146.
            Move(indicator, {way.x > 0   ? other.Max().x + Gap - area.x
                             : way.x < 0 ? other.x - Gap - area.Max().x
                                         : 0,
                             way.y > 0   ? other.Max().y + Gap - area.y
                             : way.y < 0 ? other.y - Gap - area.Max().y
                                         : 0});
        }
    };
    const auto onScreen = [&](const Rect& area) {
        return area.x >= view.x && area.y >= view.y && area.Max().x <= view.Max().x && area.Max().y <= view.Max().y;
    };
    for (Placed& indicator : placed) {
        // Towards the middle of the screen first. Past it, a stack of panels may carry the indicator off the screen:
        // then it tries the other way, and then sideways towards the middle. Where no way is clear it keeps its own
        // place, where it can at least be seen.
        const Vec2 middle = view.Center() - indicator.Area.Center();
        const float up = middle.y > 0 ? 1.0f : -1.0f;
        for (const Vec2 way : {Vec2{0, up}, Vec2{0, -up}, Vec2{middle.x >= 0 ? 1.0f : -1.0f, 0}}) {
            // Tried on a copy, so a way that fails leaves the indicator where it was. One that is
            // clear from the start passes the first way without moving.
            Placed stepped = indicator;
            if (stepOff(stepped, way) && onScreen(stepped.Area)) {
                indicator = std::move(stepped);
                break;
            }
        }
        // Added even where no way was clear, so that the farther indicators still keep off it.
        taken.push_back(indicator.Area);
    }
}

}  // namespace Markers
