/*
 * Rewrites the distance text when the whole number of metres changes, and recolours the icon from
 * a looping curve.
 */
#include "game/ui/marks/UIMarkView.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/ui/Label.h"
#include "game/ui/styling/PaletteColor.h"

namespace Game::GlobalComponent {

using namespace Engine;

void UIMarkView::UpdateDistanceLabel(float dist) {
    // Dropping the fraction turns both 12.1 and 12.9 into 12, so the text isn't rebuilt for
    // smaller moves.
    const int metres = Math::TruncateToInt(dist);
    if (std::exchange(lastDistance, metres) != metres) m_DistanceLabel->Text = std::to_string(metres) + " M";
}

void UIMarkView::EachFrame() {
    // The curve is one beat of the pulse, played over and over.
    const float beat = m_Curve.Keys.empty() ? 0 : m_Curve.Keys.back().Time;
    // With a beat of 2, second 5 maps to 1; a curve without length stays at 0.
    const float time = beat > 0 ? Math::Repeat(Time::UnscaledNow(), beat) : 0;
    SetIconColor(Color::Lerp(m_ColorA->Color(), m_ColorB->Color(), m_Curve.Evaluate(time)));
}

}  // namespace Game::GlobalComponent
