/*
 * Gathers child images by object name and gives them sprites, tints and transitions. BomBom
 * handles the images named "back", whose sprite follows their weapon level, while MainIcon handles
 * those named "Icon", whose sprite follows their place in the list. SetLooks gives both groups the
 * same scales and colour.
 */
#include "game/ui/weapons/GetReference.h"

#include "engine/core/Containers.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/ui/styling/ActivableImageComponent.h"
#include "game/ui/styling/ImageTransition.h"
#include "game/ui/styling/PaletteColor.h"

using namespace Engine;
using Velmo::CustomizableUI::ActivableImageComponent;

namespace {

// Appends matches and skips images already listed, so repeated runs add no duplicates and earlier
// entries keep their index.
void Collect(const SceneObject& root, const std::string& name, std::vector<Ref<ActivableImageComponent>>& list) {
    for (const auto& image : root.GetComponentsInChildren<ActivableImageComponent>()) {
        if (image->Object().Name() == name && !Contains(list, image)) list.push_back(image);
    }
}

void ShowSprite(ActivableImageComponent& image, Ref<Sprite> sprite) {
    image.SetSprite(sprite);
    image.Transitor().SetDefaultSprite(sprite);
}

}  // namespace

void GetReference::BomBom() {
    Collect(Object(), "back", listBack);
    back();
}

void GetReference::back() {
    for (const auto& frame : listBack) {
        SetLooks(frame->Transitor());
        frame->Transitor().SetTransition(ImageTransition::ColorTint | ImageTransition::SpriteSwap |
                                         ImageTransition::Scale);
        frame->Image()->Tint = Color::White;
        const int level = static_cast<int>(frame->levelWeapon);
        // A level without a sprite leaves the frame its old sprite, though the looks and white
        // tint are already set; with three sprites, levels 0 to 2 pass.
        if (level < 0 || level >= SizeOf(ListSprite)) continue;
        ShowSprite(*frame, ListSprite[level]);
        frame->Transitor().SetSpriteSwapTransition({ListSprite[level], ListSprite[level]});
    }
}

void GetReference::Icon() {
    Collect(Object(), "Icon", listIcon);
    for (const auto& icon : listIcon) {
        icon->Image()->Tint = Color::White;
        icon->Transitor().SetTransition(ImageTransition::None);
    }
}

void GetReference::MainIcon() {
    // Must come first, as it fills the list that the loop pairs with sprites by index.
    Icon();
    for (std::size_t index = 0; index < listIcon.size(); ++index) {
        SetLooks(listIcon[index]->Transitor());
        // Needs a sprite for each icon, because at() throws when the index is past the end.
        ShowSprite(*listIcon[index], listWeaponSprite.at(index));
    }
}

void GetReference::SetLooks(ImageTransitor& transitor) const {
    transitor.SetScaleTransition({offSetActiveScale, offSetInActiveScale});
    transitor.SetColorTintTransition({color, color});
}
