/*
 * Gives shop tabs and item buttons a shared item, two images, and virtual hooks for setup and
 * clicks.
 */
#pragma once

#include "engine/core/Component.h"

namespace Game::Items {
class GameItem;
}

namespace Velmo::CustomizableUI {
class ActivableImageComponent;
}

namespace Game::Shop {

/// Base of the classic shop's buttons.
class ShopElement : public Engine::Component {
public:
    // The values run from 0 for MeleeWeapon to 13 for Patrons by position, so an entry inserted in
    // between shifts those after it.
    enum class TypeWeaponChecking {
        MeleeWeapon,
        Pistols,
        Rifles,
        Shotguns,
        HeavyWeapon,
        Head,
        Body,
        Legs,
        Health,
        BodyArmor,
        vehiclesCar,
        VehiclesMoto,
        VehiclesArmy,
        Patrons
    };

    TypeWeaponChecking typeWeaponChecking = TypeWeaponChecking::MeleeWeapon;
    // Set by Setup. Within this class the plain name means this member, so the type is written
    // Items::GameItem.
    Engine::Ref<Items::GameItem> GameItem;
    Engine::Ref<Velmo::CustomizableUI::ActivableImageComponent> back;
    Engine::Ref<Velmo::CustomizableUI::ActivableImageComponent> icon;

    virtual void OnClick() {}
    // An override has to call this version, as ShopCategory does, or the item and images stay
    // unset.
    virtual void Setup(Engine::Ref<Items::GameItem> item);
    void SetActivate(bool state);
};

}  // namespace Game::Shop
