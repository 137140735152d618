#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/foundation/singletons/GlobalConfig.h"

namespace Kr::Scripts {

/// Pedestrian and driver templates by key. An unknown key gives nothing.
class HumanStorageCategory : public OmbrixEngine::Core::GlobalConfig<HumanStorageCategory> {
public:
    /// The templates under one key.
    struct HumanCategoryConfig {
        std::string key;
        std::vector<Engine::Ref<Engine::SceneObject>> humans;
    };

    std::vector<HumanCategoryConfig> storage;
    std::vector<HumanCategoryConfig> driverStorage;

    std::vector<Engine::Ref<Engine::SceneObject>> GetAllHuman(const std::string& key) const;
    Engine::Ref<Engine::SceneObject> GetRandomHuman(const std::string& key) const;
    std::vector<Engine::Ref<Engine::SceneObject>> GetAllDriverHuman(const std::string& key) const;
    Engine::Ref<Engine::SceneObject> GetRandomDriverHuman(const std::string& key) const;
};

}  // namespace Kr::Scripts
