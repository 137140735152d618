/*
 * Holds the two looks of a label with the flags that select their parts. Unlike ImageTransitor it
 * takes colours as plain values, keeps no default and does not change itself when applying a look,
 * so one can be applied to several labels.
 */
#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/ui/styling/TextTransition.h"

/// The active and inactive look of a label.
class TextTransitor {
public:
    // Both texts start empty, so fill them before setting TextModify, or the label is cleared.
    struct TextModifypData {
        std::string m_ActivateText;
        std::string m_DeactivateText;

        const std::string& ActivateText() const { return m_ActivateText; }
        const std::string& DeactivateText() const { return m_DeactivateText; }
    };

    struct ColorTintData {
        // Both start opaque white, so ColorTint without data tints the label white in either
        // state.
        Engine::Color m_ActivateColor{1, 1, 1, 1};
        Engine::Color m_DeactivateColor{1, 1, 1, 1};

        Engine::Color ActivateColor() const { return m_ActivateColor; }
        Engine::Color DeactivateColor() const { return m_DeactivateColor; }
    };

    struct AnimationData {
        Engine::Ref<Engine::ObjectAnimation> m_ActivateAnimation;
        Engine::Ref<Engine::ObjectAnimation> m_DeactivateAnimation;

        Engine::Ref<Engine::ObjectAnimation> ActivateAnimation() const { return m_ActivateAnimation; }
        Engine::Ref<Engine::ObjectAnimation> DeactivateAnimation() const { return m_DeactivateAnimation; }
    };

    // While this is None, SetActivate leaves the label alone.
    TextTransition m_Transition = TextTransition::None;
    TextModifypData m_TextModifyData;
    ColorTintData m_ColorTintData;
    AnimationData m_AnimationData;

    TextTransition Transition() const { return m_Transition; }
    // Replaces all flags; join them with | to have several.
    void SetTransition(TextTransition value) { m_Transition = value; }

    void SetActivate(Engine::Ref<Engine::Gui::Label> text, bool activateState) const;
    // Tells whether the flagged colour and text already match, and changes nothing.
    bool CheckActivate(Engine::Ref<Engine::Gui::Label> text, bool activateState) const;
    void SetColorTintTransition(const ColorTintData& data);
    void SetTextModifyTransition(const TextModifypData& data);
    void SetAnimationTransition(const AnimationData& data);

private:
    Engine::Color ColorFor(bool active) const;
    const std::string& TextFor(bool active) const;

    bool Has(TextTransition flag) const { return TextTransitionExtension::HasFlag(m_Transition, flag); }
};
