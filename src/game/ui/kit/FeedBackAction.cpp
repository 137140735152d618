/*
 * Raises the bound play or stop event, keeping no state itself.
 */
#include "game/ui/kit/FeedBackAction.h"

namespace OmbrixEngine::Core {

using namespace Engine;

void FeedBackAction::Play() {
    onPlayEvent.Raise();
}

void FeedBackAction::Stop() {
    onStopEvent.Raise();
}

}  // namespace OmbrixEngine::Core
