/*
 * Gives colours and graphics a common element type by which they can be matched.
 */
#pragma once

namespace Velmo::CustomizableUI {

enum class CUIElementType {
    // Starting at -1 keeps Background at 0.
    AdditionalElement = -1,
    Background,
    Mask,
    Texture,
    Gradient,
    Contour,
    Text,
    TextBackground,
    Slider,
    SliderBackground,
    SliderHandle,
    Icon,
    IconBackground,
    AlternativeText,
    AlternativeTextBackground,
    AlternativeIcon,
    AlternativeIconBackground
};

/// Something that belongs to one kind of interface element.
struct RelatedEntity {
    virtual ~RelatedEntity() = default;

    CUIElementType type = CUIElementType::Background;

    CUIElementType Type() const { return type; }
    // Nothing is held here; RelatedGraphic overrides this to test its graphic.
    virtual bool IsEmpty() const { return true; }
};

}  // namespace Velmo::CustomizableUI
