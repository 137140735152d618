#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Containers.h"

class SceneObject;

/// A panel for a bonus's contents.
class BonusInfoPanelManager : public Engine::Component {
public:
    Engine::Ref<SceneObject> InfoPrimitivePrefab;
    Engine::Ref<SceneObject> GetBonusButton;
    Engine::Ref<SceneObject> ContentContainer;

    static Engine::Ref<BonusInfoPanelManager> Instance();
    void ShowInfo(const Engine::OrderedMap<std::string, Engine::Ref<Engine::Sprite>>& output, bool isAvailable);

private:
    static inline Engine::Ref<BonusInfoPanelManager> instance;
};
