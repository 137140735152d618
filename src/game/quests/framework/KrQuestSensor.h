#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Quests {
class Quest;
class QuestGiver;
}  // namespace Quests

namespace Kr::Scripts {

class KrCharacter;
class KrInputSchemeBase;

/// Opens a giver's dialogue when the hero walks up.
class KrQuestSensor : public Engine::Component {
public:
    std::vector<Engine::Ref<Quests::QuestGiver>> interactObject;
    Engine::Ref<KrInputSchemeBase> _inputSystem;

    void WhenStarted() override;
    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;

private:
    bool CanTalk() const;
    void TalkTo(Engine::Ref<Quests::QuestGiver> giver);

    Engine::Ref<KrCharacter> _character;
};

}  // namespace Kr::Scripts
