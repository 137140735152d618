#include "play/support/Steps.h"

#include "play/support/MissionSteps.h"

namespace Testing {

using namespace Engine;

void GetIn(Tools::HeroPilot& hero, Ref<Game::Vehicle::DrivableVehicle> vehicle) {
    hero.Place(vehicle->Object().PointToWorld({-3, 0, 0}), vehicle->Object().Euler().y + 90);
    hero.Enter(vehicle);
}

Ref<Game::Vehicle::DrivableVehicle> NearestVehicle() {
    return Nearest(FindAllInScenes<Game::Vehicle::DrivableVehicle>());
}

void OpenShopTab(Tools::Pilot& pilot, const std::vector<std::string>& tabs) {
    std::vector<std::string> taps{"Shop"};
    taps.insert(taps.end(), tabs.begin(), tabs.end());
    pilot.TapEach(taps);
}

}  // namespace Testing
