/*
 * Applies and tests an image's active or inactive look and merges two transitors. The flags decide
 * which data counts: SetState writes tint and scale only when flagged, and CheckState compares the
 * same parts. The sprite is handled either way, falling back on the default one.
 */
#include "game/ui/styling/ImageTransitor.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/ui/styling/PaletteColor.h"

using namespace Engine;

namespace {

bool Has(const ImageTransitor& transitor, ImageTransition flag) {
    return ImageTransitionExtension::HasFlag(transitor.transition, flag);
}

}  // namespace

Color ImageTransitor::ColorTintData::ActiveColor() const {
    // Both palette colours must be set wherever ColorTint is flagged, as they are dereferenced
    // without a test.
    return activeColor->Color();
}

Color ImageTransitor::ColorTintData::InactiveColor() const {
    return inactiveColor->Color();
}

Ref<Engine::Sprite> ImageTransitor::Sprite() const {
    return SpriteFor(true);
}

Ref<Engine::Sprite> ImageTransitor::SpriteFor(bool active) const {
    return Has(*this, ImageTransition::SpriteSwap) ? spriteSwapData.For(active) : defaultSprite;
}

void ImageTransitor::SetState(Ref<Gui::Image> image, bool activateState) {
    // Must come before the next line overwrites the sprite, or the image's first sprite would be
    // lost.
    if (!defaultSprite) defaultSprite = image->Sprite;
    image->Sprite = SpriteFor(activateState);
    if (Has(*this, ImageTransition::ColorTint)) image->Tint = colorTintData.For(activateState);
    if (Has(*this, ImageTransition::Scale)) image->Object().SetLocalScale(scaleData.For(activateState));
}

bool ImageTransitor::CheckState(Ref<Gui::Image> image, bool activateState) const {
    // A null image is in neither state, so the answer is false for both values.
    if (!image || image->Sprite != SpriteFor(activateState)) return false;
    if (Has(*this, ImageTransition::ColorTint) && image->Tint != colorTintData.For(activateState)) return false;
    return !Has(*this, ImageTransition::Scale) || image->Object().LocalScale() == scaleData.For(activateState);
}

void ImageTransitor::SetAnimationTransition(const AnimationData& data) {
    animationData = data;
}

void ImageTransitor::SetColorTintTransition(const ColorTintData& data) {
    colorTintData = data;
}

void ImageTransitor::SetSpriteSwapTransition(const SpriteSwapData& data) {
    spriteSwapData = data;
}

void ImageTransitor::SetScaleTransition(const ScaleData& data) {
    scaleData = data;
}

ImageTransitor ImageTransitor::operator+(const ImageTransitor& other) const {
    ImageTransitor sum = *this;
    // Flags add up, so ColorTint (1) and Scale (8) give 9; where both sides flag a look, the right
    // side's data wins.
    sum.transition = transition | other.transition;
    if (Has(other, ImageTransition::ColorTint)) sum.colorTintData = other.colorTintData;
    if (Has(other, ImageTransition::SpriteSwap)) sum.spriteSwapData = other.spriteSwapData;
    if (Has(other, ImageTransition::Animation)) sum.animationData = other.animationData;
    if (Has(other, ImageTransition::Scale)) sum.scaleData = other.scaleData;
    // Kept unless the other side has one, so merging a transitor without it does not erase the
    // captured sprite.
    if (other.defaultSprite) sum.defaultSprite = other.defaultSprite;
    return sum;
}
