/*
 * Pairs a label with its own transitor and forwards to it; the label must be set once the
 * transitor flags a colour or text change.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/ui/styling/TextTransitor.h"

/// A label together with its two looks.
class ActivableText {
public:
    Engine::Ref<Engine::Gui::Label> m_Text;
    TextTransitor m_Transitor;

    Engine::Ref<Engine::Gui::Label> Text() const { return m_Text; }
    TextTransitor& Transitor() { return m_Transitor; }
    operator Engine::Ref<Engine::Gui::Label>() const { return m_Text; }

    void SetActivateState(bool state);
    bool CheckActivate(bool state) const;
};
