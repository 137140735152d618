/*
 * Pushes a fill value to the image's material and tint, finding the image and material on first
 * use.
 */
#include "game/ui/displays/ProgressBar.h"

#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace Kr::Scripts {

using namespace Engine;

void ProgressBar::SetFillAmount(float value) {
    // Kept even when no image is found, so FillAmount still returns it.
    fillAmount = value;
    if (!_image) _image = GetComponent<Gui::Image>();
    if (!_image) return;
    if (!_material) _material = _image->Material;
    // The curve shapes the shader's fill only; the tint uses the raw value.
    if (_material) _material->SetFloat("_FillAmount", remap.Evaluate(value));
    _image->Tint = colorFill.Evaluate(value);
}

}  // namespace Kr::Scripts
