/*
 * Drives a shader's progress from unscaled time, so the circle keeps moving while the game is
 * paused.
 */
#include "game/ui/effects/CircleHighlight.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

using namespace Engine;

void CircleHighlight::EachFrame() {
    // The remainder restarts the cycle at each whole turn: 12.25 seconds at speed 2 make 24.5, so
    // the progress is 0.5.
    m_Renderer->Properties.SetFloat("_Progress", Math::Clamp01(std::fmod(Time::UnscaledNow() * m_Speed, 1.0f)));
    if (m_ControlSpriteRender) m_Renderer->Properties.SetColor("_Color", m_ControlSpriteRender->Tint);
}
