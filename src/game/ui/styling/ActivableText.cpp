/*
 * Switches the label's look, but writes only when CheckActivate finds that it differs, which
 * spares needless changes.
 */
#include "game/ui/styling/ActivableText.h"

#include "engine/ui/Label.h"

using namespace Engine;

void ActivableText::SetActivateState(bool state) {
    if (!CheckActivate(state)) m_Transitor.SetActivate(m_Text, state);
}

bool ActivableText::CheckActivate(bool state) const {
    return m_Transitor.CheckActivate(m_Text, state);
}
