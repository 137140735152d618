/*
 * Holds the data for an image's two looks beside the flags that switch it on. Data without its
 * flag is stored but has no effect, so a caller sets both. SetState may also capture a default
 * sprite, which makes it non-const, while CheckState leaves everything alone.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "game/ui/styling/ImageTransition.h"

namespace Velmo::CustomizableUI {
class PaletteColor;
}

/// The active and inactive look of an image.
class ImageTransitor {
public:
    struct SpriteSwapData {
        Engine::Ref<Engine::Sprite> activeSprite;
        Engine::Ref<Engine::Sprite> inactiveSprite;

        Engine::Ref<Engine::Sprite> For(bool active) const { return active ? activeSprite : inactiveSprite; }
    };

    // Refers to palette assets and reads them on each call, so a changed palette colour shows at
    // the next SetState.
    struct ColorTintData {
        Engine::Ref<Velmo::CustomizableUI::PaletteColor> activeColor;
        Engine::Ref<Velmo::CustomizableUI::PaletteColor> inactiveColor;

        Engine::Color ActiveColor() const;
        Engine::Color InactiveColor() const;
        Engine::Color For(bool active) const { return active ? ActiveColor() : InactiveColor(); }
    };

    struct AnimationData {};

    struct ScaleData {
        // Full size in both looks until set, so the Scale flag alone puts the image at scale 1.
        Engine::Vec3 activeScale{1, 1, 1};
        Engine::Vec3 inactiveScale{1, 1, 1};

        Engine::Vec3 For(bool active) const { return active ? activeScale : inactiveScale; }
    };

    // While this is set, SetState does not read the image's sprite again; call SetDefaultSprite to
    // change it.
    Engine::Ref<Engine::Sprite> defaultSprite;  ///< Taken from the image on first use when unset.
    ImageTransition transition = ImageTransition::None;
    SpriteSwapData spriteSwapData;
    ColorTintData colorTintData;
    AnimationData animationData;
    ScaleData scaleData;

    ImageTransition Transition() const { return transition; }
    void SetTransition(ImageTransition value) { transition = value; }
    Engine::Ref<Engine::Sprite> GetDefaultSprite() const { return defaultSprite; }
    void SetDefaultSprite(Engine::Ref<Engine::Sprite> sprite) { defaultSprite = sprite; }
    // The active look's sprite, or the default one without SpriteSwap.
    Engine::Ref<Engine::Sprite> Sprite() const;
    operator Engine::Ref<Engine::Sprite>() const { return Sprite(); }

    void SetState(Engine::Ref<Engine::Gui::Image> image, bool activateState);
    bool CheckState(Engine::Ref<Engine::Gui::Image> image, bool activateState) const;
    void SetAnimationTransition(const AnimationData& data);
    // Stores data only; ColorTint has to be flagged through SetTransition as well.
    void SetColorTintTransition(const ColorTintData& data);
    void SetSpriteSwapTransition(const SpriteSwapData& data);
    void SetScaleTransition(const ScaleData& data);
    ImageTransitor operator+(const ImageTransitor& other) const;

private:
    Engine::Ref<Engine::Sprite> SpriteFor(bool active) const;
};
