/*
 * Lays out a plate on the stage's status display and hands its picture and ammunition label to the
 * weapon controller, starting with a fist and an empty count.
 */
#include "content/combat/HeroWeapons.h"
#include "content/ui_kit/UiKit.h"

namespace Content {

using namespace Engine;

void AddWeaponDisplay(CityStage& stage, Ref<Game::Weapons::WeaponController> holder) {
    // Pale, since most guns are dark.
    const auto plate = Ui::Plate(stage.Status, Ui::Palette::Neutral.WithAlpha(0.7f)).Named("Weapon").Size(320, 84);
    holder->WeaponImage = Ui::Picture(plate, Ui::Icon::Fist).Place(Ui::At::Left, {12, 0}, {136, 68});
    holder->AmmoText = Ui::HudLabel(plate, "").Place(Ui::At::Right, {-14, 0}, {152, 48}).Aligned(Ui::At::Right);
}

}  // namespace Content
