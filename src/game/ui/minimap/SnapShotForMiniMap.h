#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/math/Vec2.h"

namespace Game::MiniMap {

/// Authoring aid that sets up a camera to photograph the city for the map.
class SnapShotForMiniMap : public Engine::Component {
public:
    struct SnapShotLayer {
        std::string name;
        Engine::LayerMask LayerMask;
        Engine::Ref<Engine::Material> Material;
    };

    struct AdvancedSnapshotData {
        std::optional<std::vector<SnapShotLayer>> Layers;
        Engine::Ref<Engine::SceneObject> CityRoot;

        bool CheckIntegrity() const;
    };

    static inline int msaa = 1;
    static inline std::string folderPath = "/MiniMap/Resources/";  ///< Below the data folder.

    int ResWidth = 1024;
    int ResHeight = 1024;
    std::string TakeSnapShot;

    static void CreateNewMinimapSnapshot(Engine::Vec2 snapshotSize, const AdvancedSnapshotData& data,
                                         bool advancedMode);
    /// The picture itself is made outside the game, so these three have nothing to do.
    static std::string TakeSnapshot() { return {}; }
    static void EnableAdvancedMode(const AdvancedSnapshotData& /*data*/) {}
    static void DisableAdvancedMode(const AdvancedSnapshotData& /*data*/) {}
    /// Returns the file's path and writes its bare name to snapShotName.
    static std::string SnapshotName(int width, int height, std::string& snapShotName);
    static std::string GetFullFolderPath();
    static void ReplaceMaterials(Engine::Ref<Engine::MeshRenderer> meshRenderer,
                                 Engine::Ref<Engine::Material> newMaterial);
};

}  // namespace Game::MiniMap
