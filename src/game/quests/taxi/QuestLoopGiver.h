#pragma once

#include "engine/core/Component.h"
#include "game/quests/taxi/QuestType.h"

namespace Kr::Scripts {

/// The trigger of a stand; its parent holds the stand's taxi.
class QuestLoopGiver : public Engine::Component {
public:
    QuestType quest{};

    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;
    void WhenTriggerExits(Engine::Ref<Engine::Collider> other) override;
};

}  // namespace Kr::Scripts
