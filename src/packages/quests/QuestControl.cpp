/*
 * Links an object to Messages both ways; the awaited name and parameter are read on enabling, so
 * later changes wait for the next enabling.
 */
#include "packages/quests/QuestControl.h"

#include "packages/quests/Messages.h"

namespace Quests {

void QuestControl::Send(const std::string& name, const std::string& parameter) {
    Messages::Send(Object(), name, parameter);
}

void QuestControl::WhenEnabled() {
    if (!AwaitedMessage.empty())
        Messages::Listen(
            this, [this] { Heard.Raise(); }, AwaitedMessage, AwaitedParameter);
}

void QuestControl::WhenDisabled() {
    Messages::StopListening(this);
}

}  // namespace Quests
