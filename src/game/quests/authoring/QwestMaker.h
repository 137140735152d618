#pragma once

#include <memory>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::GlobalComponent::Qwest {

class Qwest;
class QwestNode;

/// Turns the tree of quest and task nodes below it into quests.
class QwestMaker : public Engine::Component {
public:
    void Rebuild();

private:
    void SetupQuestIDs(Engine::Ref<Engine::SceneObject> container);
    void QwestNodeBypass(std::vector<std::shared_ptr<Qwest>>& qwests, Engine::Ref<QwestNode> node,
                         std::shared_ptr<Qwest> qwest);
};

}  // namespace Game::GlobalComponent::Qwest
