/*
 * Hands the stored image to the stored transitor; AddTransitor merges, so looks that the other one
 * does not flag are kept.
 */
#include "game/ui/styling/ActivableImage.h"

#include "engine/ui/Image.h"

using namespace Engine;

void ActivableImage::SetState(bool state) {
    transitor.SetState(image, state);
}

bool ActivableImage::CheckState(bool state) const {
    return transitor.CheckState(image, state);
}

void ActivableImage::AddTransitor(const ImageTransitor& other) {
    transitor = transitor + other;
}
