#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Containers.h"

namespace Game::GlobalComponent {

/// Switches city objects off with their sector, and on again.
class StashManager : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> RootCity;
    std::vector<Engine::Ref<Engine::SceneObject>> ObjectsToManage;

    static Engine::Ref<StashManager> Instance();
    void SectorsToUnstash(const std::vector<int>& sectors);
    void SectorsToStash(const std::vector<int>& sectors);
    void ToggleSectorsObjects(const std::vector<int>& sectors, bool on);
    void UpdateObjects();  ///< Authoring: collects the marked objects.

    void WhenAwake() override;
    void WhenStarted() override;

private:
    static inline Engine::Ref<StashManager> instance;

    Engine::OrderedMap<int, std::vector<Engine::Ref<Engine::SceneObject>>> objectsMap;
};

}  // namespace Game::GlobalComponent
