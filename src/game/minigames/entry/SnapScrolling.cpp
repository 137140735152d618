/*
 * Lays the panels out once in Init, then each frame picks the panel nearest the centre, eases the
 * panels' sizes by distance and, once the scroll is slow, eases the content towards the chosen
 * one. Bringing a panel further right to the centre takes a more negative content x, so pansPos
 * holds the panels' places negated.
 */
#include "game/minigames/entry/SnapScrolling.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Containers.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/ScrollView.h"

namespace UI::Prefabs::MiniGames {

using namespace Engine;

namespace {

constexpr float SnapBelowSpeed = 400.0f;  ///< Units per second.
constexpr float LeastNearness = 0.5f;
constexpr float ScaleBonus = 0.3f;

/// One frame's share of the way to `target`.
float Ease(float current, float target, float speed) {
    // The clamp keeps a long frame from passing the target: speed 10 and a step of 0.2 give 2,
    // which is cut to 1, the target itself.
    return Math::SmoothStep(current, target, Math::Clamp01(speed * Time::StepLength()));
}

}  // namespace

void SnapScrolling::Init() {
    contentRect = Gui::Rectangle::Of(Object());
    pansPos.assign(panCount, {});
    pansScale.assign(panCount, {});
    // Panel 0 stays where it is and its entry stays zero. With a width of 200, a gap of 50 and
    // panel 0 at x 0, the next panels go to 250 and 500, and pansPos becomes 0, -250, -500.
    for (int i = 1; i < panCount; ++i) {
        const float pitch = panPrefab->GetComponent<Gui::Rectangle>()->Width() + static_cast<float>(panOffset);
        const Vec2 place{instPans.at(i - 1)->LocalPosition().x + pitch, instPans.at(i)->LocalPosition().y};
        instPans[i]->SetLocalPosition({place.x, place.y, 0.0f});
        pansPos[i] = {-place.x, -place.y};
    }
    isInited = true;
}

void SnapScrolling::Scrolling(bool scroll) {
    isScrolling = scroll;
    // Snapping and reaching an end both switch inertia off, so a new drag has to restore it.
    if (scroll) scrollRect->Inertia = true;
}

void SnapScrolling::EachFrame() {
    if (!isInited || pansPos.empty()) return;
    const float x = contentRect->AnchoredPosition().x;
    const bool atAnEnd = x >= pansPos.front().x || x <= pansPos.back().x;
    if (atAnEnd && !isScrolling) scrollRect->Inertia = false;
    SelectAndScale(x);
    Snap(x);
}

void SnapScrolling::SelectAndScale(float x) {
    const float fullSizeReach = scaleOffset * static_cast<float>(panOffset);
    float nearest = Math::Largest;
    for (int i = 0; i < SizeOf(pansPos); ++i) {
        const float distance = std::abs(x - pansPos[i].x);
        if (distance < nearest) {
            nearest = distance;
            selectedPanId = i;
        }
        // With a reach of 50, a panel 80 away gets 50 / 80 = 0.625, and one 250 away gets 0.5
        // instead of 0.2. The bonus then makes these 0.925 and 0.8, against 1.3 at the centre.
        const float nearness = distance <= fullSizeReach ? 1.0f : std::max(fullSizeReach / distance, LeastNearness);
        const float target = nearness + ScaleBonus;
        const Ref<SceneObject> panel = instPans.at(i);
        pansScale[i] = {Ease(panel->LocalScale().x, target, scaleSpeed),
                        Ease(panel->LocalScale().y, target, scaleSpeed)};
        panel->SetLocalScale({pansScale[i].x, pansScale[i].y, 0.0f});
    }
}

void SnapScrolling::Snap(float x) {
    const float speed = std::abs(scrollRect->Velocity.x);
    if (isScrolling || speed > SnapBelowSpeed) return;
    if (speed < SnapBelowSpeed) scrollRect->Inertia = false;
    // Relies on SelectAndScale having chosen the panel for this same x earlier in the frame.
    contentRect->SetAnchoredPosition({Ease(x, pansPos[selectedPanId].x, snapSpeed), 0.0f});
}

}  // namespace UI::Prefabs::MiniGames
