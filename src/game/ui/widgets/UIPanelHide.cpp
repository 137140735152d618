/*
 * Fades its canvas group in or out each frame on unscaled time, then checks the watched objects to
 * pick the direction for the next frame.
 */
#include "game/ui/widgets/UIPanelHide.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/ui/CanvasGroup.h"

namespace Game::UI {

using namespace Engine;

namespace {

constexpr float FadeOutSpeed = 5;  ///< Alpha per second.
// A full fade in takes 0.5 seconds, against 0.2 for a fade out.
constexpr float FadeInSpeed = 2;

}  // namespace

void UIPanelHide::WhenEnabled() {
    if (!m_AnimationTarget) m_AnimationTarget = GetComponent<Gui::CanvasGroup>();
}

void UIPanelHide::EachFrame() {
    m_AnimationTarget->Alpha =
        Math::Clamp01(m_AnimationTarget->Alpha + Time::UnscaledDelta() * (hide ? -FadeOutSpeed : FadeInSpeed));
    // Switches at once, without waiting for the fade to end.
    m_AnimationTarget->BlocksPointer = !hide;
    // Empty references are skipped, and with nothing to watch the panel shows.
    hide = std::ranges::any_of(m_ObservObjects, [](const auto& object) { return object && object->IsActiveInScene(); });
}

}  // namespace Game::UI
