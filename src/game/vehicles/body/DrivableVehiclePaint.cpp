/*
 * Finds the shop item that belongs to a vehicle and paints the vehicle from that item's catalogs.
 * InitColor swaps materials once, with the saved choice for the player's own vehicle and a random
 * one for others. ChangeColor instead writes the paint into the properties of given renderers and
 * leaves their materials alone. GameItem must have succeeded before ChoosePaintIndex or any direct
 * use of gameItem.
 */
#include "game/vehicles/body/DrivableVehicle.h"

#include "engine/core/Containers.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/economy/items/GameItemVehicle.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/shop_screen/ShopPanel.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "packages/effects/Outline.h"
#include "packages/markers/Marker.h"
#include "packages/save_file/SaveFile.h"

namespace Game::Vehicle {

using namespace Engine;
using Game::Items::GameItemVehicle;
using Game::Items::ItemsManager;
using Kr::Scripts::GlobalVariables;
using Kr::Scripts::ShopPanel;

namespace {

constexpr Vec3 OwnerMarkOffset{0, 2, 0};

// Paint is recognised by the shader's name, so glass or tyres keep their material as long as their
// shader has no "Vehicle" in its name.
bool IsPaint(const Ref<Material>& material) {
    return material && material->ShaderName().find("Vehicle") != std::string::npos;
}

void CopyPaint(const Material& paint, PropertyBlock& target) {
    target.SetColor("_BaseColor", paint.GetColor("_BaseColor"));
    for (const char* name : {"_Paint_Variant", "_Paint_Smooth", "_Paint_Metalic"}) {
        target.SetFloat(name, paint.GetFloat(name));
    }
}

/// Far models have a material of their own, which is copied once for each paint.
Ref<Material> Repainted(const Ref<Material>& original, const Ref<Material>& paint) {
    if (original->AssetName().find("LOD") == std::string::npos) return paint;
    auto& copies = GlobalVariables::instancedMaterial;
    // The map is shared and keyed by paint, so vehicles in the same paint use one copy instead of
    // making their own.
    if (const auto* known = Lookup(copies, paint)) return *known;
    const auto copy = CopyAsset(original);
    // The number is the size of the map before this copy goes in, so the first copy ends in 0.
    copy->SetAssetName(fmt::format("{}_Instanced_{}", original->AssetName(), copies.size()));
    CopyPaint(*paint, *copy);
    return copies[paint] = copy;
}

}  // namespace

// Searches the catalogue for the item with the same prefab and remembers a match. A miss is not
// remembered, so a call made before ItemsManager exists can succeed later.
Ref<GameItemVehicle> DrivableVehicle::GameItem() {
    if (gameItem || !vehiclePrefab) return gameItem;
    const auto catalogue = ItemsManager::Instance();
    if (!catalogue) return nullptr;
    for (const auto& item : catalogue->AllItems()) {
        const auto offer = item.As<GameItemVehicle>();
        if (offer && offer->VehiclePrefab && VehiclePrefab() == offer->VehiclePrefab->Object()) return gameItem = offer;
    }
    return nullptr;
}

void DrivableVehicle::InitColor() {
    if (defaultMaterial.empty() || IsInitilizedColor || !variantColor) return;
    if (!GameItem() || gameItem->catalogs.empty()) return;
    const auto paint = gameItem->catalogs.at(ChoosePaintIndex()).mat;
    // Inactive renderers are included because the simple model may be switched off at this moment.
    for (const auto& renderer : GetComponentsInChildren<Renderer>(Inactive::Include)) {
        for (auto& material : renderer->Materials) {
            if (IsPaint(material)) material = Repainted(material, paint);
        }
    }
    // Set only after painting, so an attempt that stopped early above can be repeated.
    IsInitilizedColor = true;
}

// Needs a non-empty list of catalogs. A saved index that no longer fits falls back to 0: with 3
// catalogs, a saved 5 gives the first paint.
int DrivableVehicle::ChoosePaintIndex() {
    const int count = SizeOf(gameItem->catalogs);
    if (!IsPlayerVehicle()) return Random::Range(0, count);
    const auto saved = SaveFile::Load<std::vector<ShopPanel::VehicleSave>>(ShopPanel::VehiclesKey);
    const auto choice = std::ranges::find(saved, gameItem->ID, &ShopPanel::VehicleSave::id);
    const int index = choice == saved.end() ? gameItem->defaultCatalog : choice->selectCatalog;
    return index >= 0 && index < count ? index : 0;
}

// Clears the flag so that InitColor paints again, for instance once the vehicle has become the
// player's.
void DrivableVehicle::ForceInitColor() {
    IsInitilizedColor = false;
    if (IsPlayerVehicle()) {
        const auto globals = GlobalVariables::Instance();
        Object().GetOrAddComponent<::Effects::Outline>()->LoadProfile(globals->highlightProfileQuest);
        const auto marker = Object().GetOrAddComponent<Markers::Marker>();
        marker->Settings = globals->myVehicle;
        marker->IndicatorOffset = OwnerMarkOffset;
        // Comes after both components are in place, as ShowOwnerMarks only switches those it
        // finds.
        ShowOwnerMarks(true);
    }
    InitColor();
}

void DrivableVehicle::ChangeColor(const std::vector<Ref<Renderer>>& renderers) {
    if (!Tuning) return;
    const auto paint = GetVehicleColor();
    if (!paint) return;
    for (const auto& renderer : renderers) {
        // Starts from the renderer's present properties, so values other than the paint survive
        // the write back.
        m_PropertyBlock = renderer->Properties;
        CopyPaint(*paint, m_PropertyBlock);
        renderer->Properties = m_PropertyBlock;
    }
}

// Uses m_ColorIndex, not the index from ChoosePaintIndex; null means no item or no catalogs.
Ref<Material> DrivableVehicle::GetVehicleColor() {
    return GameItem() && !gameItem->catalogs.empty() ? gameItem->catalogs.at(m_ColorIndex).mat : nullptr;
}

}  // namespace Game::Vehicle
