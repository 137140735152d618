/*
 * Declares a panel reached through a static accessor, with the container that ShowInfo clears.
 */
#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Containers.h"

/// A panel for a bonus's contents.
class BonusInfoPanelManager : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> InfoPrimitivePrefab;
    Engine::Ref<Engine::SceneObject> GetBonusButton;
    Engine::Ref<Engine::SceneObject> ContentContainer;

    static Engine::Ref<BonusInfoPanelManager> Instance();
    void ShowInfo(const Engine::OrderedMap<std::string, Engine::Ref<Engine::Sprite>>& output, bool isAvailable);

private:
    // Filled by the first successful Instance call rather than on waking, and searched for again
    // while it is empty.
    static inline Engine::Ref<BonusInfoPanelManager> instance;
};
