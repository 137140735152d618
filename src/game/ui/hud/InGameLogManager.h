#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Containers.h"
#include "engine/core/Routine.h"
#include "game/ui/hud/MessageType.h"

namespace Game::GlobalComponent {

/// The HUD's message log, which brings queued lines up one at a time.
class InGameLogManager : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Label> TextSample;
    Engine::Ref<Engine::SceneObject> InGameLogPanel;
    Engine::Ref<Engine::Gui::Rectangle> StartTextPosition;  ///< The log stands still while this is inactive.
    int MaxMessageCount = 4;
    float StartedShowTime = 0.0f;  ///< Least seconds between two messages.
    float MessageLifeTime = 0.0f;  ///< Seconds.

    /// Throws when there is no log.
    static Engine::Ref<InGameLogManager> Instance();
    bool LogFree() const;

    void RegisterNewMessage(MessageType messageType, const std::string& specificString);

    void WhenAwake() override;
    void EachFrame() override;

private:
    void ShowNextMessage();
    Engine::Routine RemoveLater(Engine::Ref<Engine::SceneObject> message, float delay);
    void RemoveMessage(Engine::Ref<Engine::SceneObject> message);

    static inline Engine::Ref<InGameLogManager> instance;
    float lastMessageShowedTime = 0.0f;
    Engine::OrderedMap<Engine::Ref<Engine::SceneObject>, Engine::RoutineHandle> routineList;
    std::deque<Engine::Ref<Engine::SceneObject>> messageStack;
    std::vector<Engine::Ref<Engine::SceneObject>> showedMessage;  ///< Oldest first.
};

}  // namespace Game::GlobalComponent
