#pragma once

#include "engine/core/Component.h"

namespace Game::Vehicle {

class DrivableVehicle;

/// Hands a child collider's contacts to the vehicle's body.
class ContactRerouting : public Engine::Component {
public:
    Engine::Ref<DrivableVehicle> Reciever;

    void WhenContactBegins(const Engine::Contact& contact) override;
};

}  // namespace Game::Vehicle
