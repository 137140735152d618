/*
 * Keeps looks in one place for several images, with flags that say which of them to lend. The
 * methods that take an image change that image or its transitor, not the shared looks.
 */
#pragma once

#include "game/ui/styling/ImageTransition.h"
#include "game/ui/styling/ImageTransitor.h"

class ActivableImage;
struct ObserveImage;

/// An active and inactive look that several images share.
class ImageDependenceTransitor {
public:
    ImageTransition transition = ImageTransition::None;
    ::ImageTransitor::SpriteSwapData spriteSwapData;
    ImageTransitor::ColorTintData colorTintData;
    ImageTransitor::AnimationData animationData;
    ImageTransitor::ScaleData scaleData;

    ImageTransition Transition() const { return transition; }
    // Sets the shared flags; the overload below lends the looks to an image instead.
    void SetTransition(ImageTransition value) { transition = value; }

    void SetTransition(ActivableImage& activableImage) const;
    void SetActivate(ActivableImage& activableImage, bool activateState) const;
    bool CheckActivate(ActivableImage& activableImage, bool activateState) const;
    /// Eases the image one step towards its look.
    void UpdateViewState(const ObserveImage& tempObserver, bool active, float deltaTime) const;
    // Copies the looks only; the result's flags and default sprite stay at their initial values.
    explicit operator ImageTransitor() const;

private:
    bool Has(ImageTransition flag) const { return ImageTransitionExtension::HasFlag(transition, flag); }
};
