#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Quests {

/// Joins a scene object to the quest messages, in both directions.
class QuestControl : public Engine::Component {
public:
    /// While this is enabled, a message of this name raises `Heard`; empty for none.
    std::string AwaitedMessage;
    std::string AwaitedParameter;  ///< Empty takes any.
    Engine::Event<> Heard;

    /// The sender is this object.
    void Send(const std::string& name, const std::string& parameter = {});

    void WhenEnabled() override;
    void WhenDisabled() override;
};

}  // namespace Quests
