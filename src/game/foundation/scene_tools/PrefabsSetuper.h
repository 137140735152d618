#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Authoring aid that puts a copy of a template under each of a set of holders.
class PrefabsSetuper : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> Prefab;
    std::vector<Engine::Ref<Engine::SceneObject>> Holders;

    void SetMeUp();
    void DeleteLastCreated();
    void DeleteAllCreatedPrefabs();
    void ActivateHolder();

private:
    bool holdersEnabled = false;
    std::vector<Engine::Ref<Engine::SceneObject>> lastCreated;
};
