#pragma once

#include <memory>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::GlobalComponent::Qwest {

class Qwest;

/// Turns the tree of quest and task nodes below it into quests.
class QwestMaker : public Engine::Component {
public:
    /// Every quest, each before its follow-ups. The first child is the container of the quest nodes.
    std::vector<std::shared_ptr<Qwest>> BuildQwests();
    /// Writes the quests as JSON to the user folder.
    void Rebuild();

private:
    void SetupQuestIDs(Engine::Ref<Engine::SceneObject> container);
    void QwestNodeBypass(std::vector<std::shared_ptr<Qwest>>& qwests, Engine::Ref<Engine::SceneObject> holder,
                         std::shared_ptr<Qwest> parent);
};

}  // namespace Game::GlobalComponent::Qwest
