/*
 * Builds the detail panels for weapons, vehicles and clothes. AddInfo makes the hidden plate with
 * the name and description that they share, and AddFigure adds a captioned bar with its value. The
 * panel components receive handles to these widgets, whose texts start empty, and the Type set
 * here says which kind of goods a panel is for.
 */
#include "content/economy/ItemFigures.h"

namespace Content {

using namespace Engine;
using namespace Game::Shop;
namespace At = Ui::At;

namespace {

template <class Info>
Ui::Built<Info> AddInfo(Ui::Parent parent, float height) {
    const auto plate = Ui::Plate(parent, Ui::Palette::Glass).Place(At::TopRight, {}, {DetailsWidth, height}).Hidden();
    const auto info = plate.template Add<Info>();
    info->ItemName = Ui::Label(plate, "", Ui::Type::Heading).Top(60, {Ui::Gap, 0, Ui::Gap, 12});
    info->Description = Ui::Label(plate, "", Ui::Type::Caption).Top(70, {Ui::Gap, 0, Ui::Gap, 72});
    info->Description->Wrap = true;
    info->m_SliderFillSpeed = 8;
    return Ui::Built<Info>(info);
}

// Writes the new bar and label into the panel's own fields through the two references. Rows are 84
// units apart and 80 tall: row 0 starts at 150 and row 1 at 234, which ends at 314 and so fits in
// FiguresHeight.
void AddFigure(Ui::Parent info, int row, const std::string& name, Ref<Gui::Slider>& bar, Ref<Gui::Label>& value) {
    const auto line = Ui::Group(info, name).Top(80, {Ui::Gap, 0, Ui::Gap, 150 + 84.0f * static_cast<float>(row)});
    Ui::Label(line, name, {26}).Top(40, Ui::Margins::Sides(22, 0)).Aligned(At::Left);
    value = Ui::Label(line, "", Ui::Type::Strong).Top(40, Ui::Margins::Sides(22, 0)).Aligned(At::Right);
    bar = Ui::Slider(line).Bottom(40);
    // The slider serves as a gauge, so it takes no input and its handle is hidden.
    bar->Interactable = false;
    bar->Handle->Object().SetActive(false);
}

}  // namespace

Ui::Built<ShopInfoPanelWeapons> WeaponFigures(Ui::Parent parent, float height) {
    const auto weapon = AddInfo<ShopInfoPanelWeapons>(parent, height);
    weapon->Type = Game::Items::ItemsTypes::Weapon;
    AddFigure(weapon, 0, "Damage", weapon->DamageSlider, weapon->damageText);
    AddFigure(weapon, 1, "Rate", weapon->AttackSpeedSlider, weapon->reloadText);
    return weapon;
}

Ui::Built<ShopInfoPanelVehicle> VehicleFigures(Ui::Parent parent, float height) {
    const auto vehicle = AddInfo<ShopInfoPanelVehicle>(parent, height);
    vehicle->Type = Game::Items::ItemsTypes::Vehicle;
    AddFigure(vehicle, 0, "Top speed", vehicle->m_MaxSpeedSlider, vehicle->m_MaxSpeedText);
    AddFigure(vehicle, 1, "Acceleration", vehicle->m_AccelerationSlider, vehicle->m_AccelerationText);
    return vehicle;
}

Ui::Built<ShopInfoPanelSkin> ClothesFigures(Ui::Parent parent, float height) {
    const auto clothes = AddInfo<ShopInfoPanelSkin>(parent, height);
    clothes->Type = Game::Items::ItemsTypes::Clothes;
    // Clothes have no fixed figures, so the panel gets an empty group to hold its bonuses.
    clothes->m_StatViewHolder = Ui::Group(clothes, "Bonuses");
    return clothes;
}

}  // namespace Content
