/*
 * Prepares a camera over the rectangle that the map covers and builds names for the pictures.
 * CreateNewMinimapSnapshot needs a WorldSpaceForMiniMap in the scenes, places a temporary rig
 * under it, sets the map's texture and then removes the rig. The naming helpers join the data
 * folder, the shared folderPath and a time stamp.
 */
#include "game/ui/minimap/SnapShotForMiniMap.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/system/Application.h"
#include "engine/system/DateTime.h"
#include "engine/system/Text.h"
#include "engine/ui/Rectangle.h"
#include "game/foundation/library/objects/Layers.h"
#include "game/ui/minimap/MiniMap.h"
#include "game/ui/minimap/WorldSpaceForMiniMap.h"

namespace Game::MiniMap {

using namespace Engine;

// Layers must be set and each one needs a material, but a list that is set and empty passes.
bool SnapShotForMiniMap::AdvancedSnapshotData::CheckIntegrity() const {
    return CityRoot && Layers &&
           std::ranges::all_of(*Layers, [](const auto& layer) { return static_cast<bool>(layer.Material); });
}

void SnapShotForMiniMap::CreateNewMinimapSnapshot(Vec2 snapshotSize, const AdvancedSnapshotData& data,
                                                  bool advancedMode) {
    const auto world = FindInScenes<WorldSpaceForMiniMap>();
    // Thrown before the rig is created, so a failure here leaves nothing behind in the scene.
    if (!world) throw std::runtime_error("Not find world space!");

    const auto rig = Instantiate(Resources::Load<SceneObject>("SnapshotCamera"), world->Object());
    // Being a child of the world rectangle, the rig is centred by zeroing x and y; z keeps the
    // prefab's distance.
    rig->SetLocalPose({0, 0, rig->LocalPosition().z}, Quat::Identity);
    // Half the width as orthographic size makes the view as high as the rectangle is wide: 3000
    // metres gives 1500.
    rig->GetComponent<Camera>()->OrthographicSize = world->GetComponent<Gui::Rectangle>()->Width() / 2;
    const auto snapshot = rig->GetComponent<SnapShotForMiniMap>();
    // Fractions are dropped, so 1024.9 becomes 1024 pixels.
    snapshot->ResWidth = Math::TruncateToInt(snapshotSize.x);
    snapshot->ResHeight = Math::TruncateToInt(snapshotSize.y);

    if (advancedMode) EnableAdvancedMode(data);
    MiniMap::Instance()->MapTexture = Resources::Load<Texture>(TakeSnapshot());
    if (advancedMode) DisableAdvancedMode(data);
    DestroyNow(rig);
}

std::string SnapShotForMiniMap::SnapshotName(int width, int height, std::string& snapShotName) {
    // The clock is read once, so the date and the time cannot fall on different sides of midnight.
    const DateTime now = WallClock::Now();
    const TimeSpan clock = now.TimeOfDay();
    // Zero padding keeps names from one scene and size in time order when sorted as text. Hyphens
    // stand between the clock's parts because Windows forbids colons in file names.
    const std::string stamp = fmt::format("{:04}-{:02}-{:02}_{:02}-{:02}-{:02}", now.Year(), now.Month(), now.Day(),
                                          clock.Hours(), clock.Minutes(), clock.Seconds());
    snapShotName = Text::Format("MapSnapshot_{0}_{1}x{2}_{3}", Scenes::Main()->Name(), width, height, stamp);
    return GetFullFolderPath() + snapShotName + ".png";
}

std::string SnapShotForMiniMap::GetFullFolderPath() {
    // The parts are joined without a separator, so folderPath has to begin and end with a slash.
    return Application::GameDataFolder().string() + folderPath;
}

void SnapShotForMiniMap::ReplaceMaterials(Ref<MeshRenderer> meshRenderer, Ref<Material> newMaterial) {
    // Overwrites each slot but keeps their number, so a mesh with several materials stays fully
    // covered.
    std::ranges::fill(meshRenderer->Materials, newMaterial);
}

}  // namespace Game::MiniMap
