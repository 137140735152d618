/*
 * Writes or compares a label's colour and text, each only when its flag is set.
 */
#include "game/ui/styling/TextTransitor.h"

#include "engine/ui/Label.h"

using namespace Engine;

void TextTransitor::SetActivate(Ref<Gui::Label> text, bool activateState) const {
    if (Has(TextTransition::ColorTint)) text->Tint = ColorFor(activateState);
    if (Has(TextTransition::TextModify)) text->Text = TextFor(activateState);
}

bool TextTransitor::CheckActivate(Ref<Gui::Label> text, bool activateState) const {
    // With neither flag set nothing is compared, and the answer is true for both states, so
    // ActivableText then writes nothing.
    if (Has(TextTransition::ColorTint) && text->Tint != ColorFor(activateState)) return false;
    return !Has(TextTransition::TextModify) || text->Text == TextFor(activateState);
}

void TextTransitor::SetColorTintTransition(const ColorTintData& data) {
    // Leaves the flags as they are; the colours show only with ColorTint set.
    m_ColorTintData = data;
}

void TextTransitor::SetTextModifyTransition(const TextModifypData& data) {
    m_TextModifyData = data;
}

void TextTransitor::SetAnimationTransition(const AnimationData& data) {
    m_AnimationData = data;
}

Color TextTransitor::ColorFor(bool active) const {
    return active ? m_ColorTintData.ActivateColor() : m_ColorTintData.DeactivateColor();
}

const std::string& TextTransitor::TextFor(bool active) const {
    // Refers to a string inside this transitor, so the result must not outlive it.
    return active ? m_TextModifyData.ActivateText() : m_TextModifyData.DeactivateText();
}
