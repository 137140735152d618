#pragma once

#include "game/city/locations/KrLocation.h"

namespace Kr::Scripts {

/// A named place that shows its content while a quest wants it.
class Kr_SimpleLocation : public KrLocation {
public:
    Engine::Ref<Engine::SceneObject> content;  ///< An object of the scene, or a template.
    bool clearTrafficArea = false;
    float radiusClearTraffic = 5;  ///< Metres.

    void OnEnter(Engine::Ref<Engine::SceneObject> other) override;
    void OnExit(Engine::Ref<Engine::SceneObject> /*other*/) override {}
    Engine::Ref<Engine::SceneObject> GetCurrentContent() override { return instance; }
    void SetActive(bool value) override;
    void SetInstanceContent(Engine::Ref<Engine::SceneObject> value) { instance = value; }

    void WhenAwake() override;
    void WhenStarted() override;

private:
    void CheckInstance();

    Engine::Ref<Engine::SceneObject> instance;
};

}  // namespace Kr::Scripts
