/*
 * Empties the shared instancedMaterial only when disabling follows quitting; any other disable
 * leaves it filled.
 */
#include "game/city/tools/HoldingAsset.h"

#include "game/foundation/registry/GlobalVariables.h"

using namespace Engine;

void HoldingAsset::WhenQuitting() {
    isQuiting = true;
}

void HoldingAsset::WhenDisabled() {
    if (isQuiting) Kr::Scripts::GlobalVariables::instancedMaterial.clear();
}
