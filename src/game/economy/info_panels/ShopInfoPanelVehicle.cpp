/*
 * Compares a vehicle's top speed and acceleration with the best in the catalogue. ShowInfo writes
 * the figures at once, sets the scale of the bars and stores their targets. EachFrame then eases
 * the bars towards those targets, so a change of vehicle moves them from where they stood.
 */
#include "game/economy/info_panels/ShopInfoPanelVehicle.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/system/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/items/GameItemVehicle.h"
#include "game/economy/items/ItemsManager.h"
#include "game/vehicles/body/DrivableVehicle.h"

using namespace Engine;
using Game::Items::GameItem;
using Game::Items::GameItemVehicle;
using Game::Items::ItemsManager;
using Game::Vehicle::DrivableVehicle;

namespace Game::Shop {

namespace {

/// The highest value of a setting among the catalogue's vehicles, which fills its bar.
float Best(float DrivableVehicle::*setting) {
    // Stays 0 if no catalogue entry has a vehicle template, which leaves the bar an empty range.
    float best = 0;
    for (const auto& item : ItemsManager::Instance()->AllItems()) {
        const auto vehicle = item.As<GameItemVehicle>();
        // Entries of other kinds and vehicles without a template are passed over. The member
        // pointer lets one loop serve both settings.
        if (vehicle && vehicle->VehiclePrefab) best = std::max(best, (*vehicle->VehiclePrefab).*setting);
    }
    return best;
}

}  // namespace

void ShopInfoPanelVehicle::ShowInfo(Ref<GameItem> incItem) {
    ExpandableInfoPanel::ShowInfo(incItem);
    const auto vehicle = incItem.As<GameItemVehicle>();
    // The targets stay unchanged here, so the bars keep easing towards the last vehicle's values.
    if (!vehicle) {
        Log::Warning("Пытался показать инфо о транспорте для неизвестного типа предмета.");
        return;
    }
    speed = vehicle->VehiclePrefab->MaxSpeed;
    // With top speeds of 40 and 60 in the catalogue the range is 0 to 60, and the slower vehicle
    // fills two thirds.
    m_MaxSpeedSlider->SetRange(0, Best(&DrivableVehicle::MaxSpeed));
    m_MaxSpeedText->Text = Text::Shortest(speed);
    acceleration = vehicle->VehiclePrefab->Acceleration;
    m_AccelerationSlider->SetRange(0, Best(&DrivableVehicle::Acceleration));
    m_AccelerationText->Text = Text::Number(acceleration, "0.00");
}

void ShopInfoPanelVehicle::WhenEnabled() {
    ExpandableInfoPanel::WhenEnabled();
    // Hides the full part as soon as the panel is enabled, if the panel has one.
    if (m_FullInfoPanel) m_FullInfoPanel->Alpha = 0;
}

void ShopInfoPanelVehicle::EachFrame() {
    EaseBar(m_MaxSpeedSlider, speed);
    EaseBar(m_AccelerationSlider, acceleration);
    ExpandableInfoPanel::EachFrame();
}

}  // namespace Game::Shop
