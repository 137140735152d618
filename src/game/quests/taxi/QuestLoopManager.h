#pragma once

#include "engine/core/Component.h"

namespace Kr::Scripts {

class QuestLoopContainer;

/// Keeps the jobs' offers with the scene.
class QuestLoopManager : public Engine::Component {
public:
    Engine::Ref<QuestLoopContainer> config;
};

}  // namespace Kr::Scripts
