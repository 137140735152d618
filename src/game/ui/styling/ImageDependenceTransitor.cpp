/*
 * Lends one shared set of looks to many images. For an ActivableImage the looks are copied into
 * its own transitor, which then does the work; for an ObserveImage they are applied directly, a
 * step per call.
 */
#include "game/ui/styling/ImageDependenceTransitor.h"

#include "engine/ui/Image.h"
#include "game/foundation/library/ExtensionMethods.h"
#include "game/ui/styling/ActivableImage.h"
#include "game/ui/styling/ObserveImage.h"

using namespace Engine;

void ImageDependenceTransitor::SetTransition(ActivableImage& activableImage) const {
    ImageTransitor& own = activableImage.Transitor();
    // The merge below joins the flags: own 3 and lent 9 give 11. Putting 3 back lets the image's
    // own flags choose which looks show.
    const ImageTransition ownFlags = own.Transition();
    auto lent = static_cast<ImageTransitor>(*this);
    // The conversion leaves the flags at None, with which operator+ would copy no looks.
    lent.SetTransition(transition);
    own = own + lent;
    own.SetTransition(ownFlags);
}

void ImageDependenceTransitor::SetActivate(ActivableImage& activableImage, bool activateState) const {
    SetTransition(activableImage);
    activableImage.SetState(activateState);
}

bool ImageDependenceTransitor::CheckActivate(ActivableImage& activableImage, bool activateState) const {
    SetTransition(activableImage);
    return activableImage.CheckState(activateState);
}

void ImageDependenceTransitor::UpdateViewState(const ObserveImage& tempObserver, bool active, float deltaTime) const {
    constexpr float ColorAccuracy = 0.001f;
    if (Has(ImageTransition::ColorTint)) {
        Color& tint = tempObserver.buttonImage->Tint;
        const Color goal = colorTintData.For(active);
        if (!ExtensionMethods::IsEqualTo(tint, goal, ColorAccuracy)) tint = Color::Lerp(tint, goal, deltaTime);
    }
    if (Has(ImageTransition::Scale)) {
        SceneObject& scaled = *tempObserver.transformImage;
        // deltaTime serves as the share of the remaining way: 0.1 takes a scale of 1 to 1.02 when
        // the goal is 1.2.
        scaled.SetLocalScale(Vec3::Lerp(scaled.LocalScale(), scaleData.For(active), deltaTime));
    }
    // A sprite has no steps in between, so it changes at once.
    if (Has(ImageTransition::SpriteSwap)) tempObserver.buttonImage->Sprite = spriteSwapData.For(active);
}

ImageDependenceTransitor::operator ImageTransitor() const {
    ImageTransitor looks;
    looks.spriteSwapData = spriteSwapData;
    looks.colorTintData = colorTintData;
    looks.animationData = animationData;
    looks.scaleData = scaleData;
    return looks;
}
