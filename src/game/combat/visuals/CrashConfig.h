#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace Events {
class FeedbackPlayer;
}  // namespace Events

namespace Game::Vehicle {

/// The feedback for an impact of some strength on some surface.
struct CrashConfig {
    Engine::Ref<::Events::FeedbackPlayer> PlayerFeedback;
    std::string surface;  ///< A surface tag, or "All".
    float speed = 0.0f;   ///< The threshold of impact strength.
};

}  // namespace Game::Vehicle
