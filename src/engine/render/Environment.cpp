/*
 * Keeps the one shared Environment and makes a default sky on any call that finds Sky empty, so
 * clearing it brings the default back.
 */
#include "engine/render/Environment.h"

#include "engine/render/Material.h"

namespace Engine {

Environment& Environment::Current() {
    constexpr Color ClearDayBlue = Color::Hex(0x3F8FE6);
    static Environment current;
    if (!current.Sky) {
        current.Sky = Material::Create("Sky");
        current.Sky->SetColor("_SkyColor", ClearDayBlue);
        // Taken from a fresh Environment, so changes to the current fog colour do not show here.
        current.Sky->SetColor("_HorizonColor", Environment{}.FogColor);
    }
    return current;
}

}  // namespace Engine
