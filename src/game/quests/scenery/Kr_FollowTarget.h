/*
 * Holds the settings and state of a distance check that stays idle until ActiveFollow() is called,
 * after which EachFrame() updates the state that the getters report.
 */
#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Quests {
class QuestControl;
}  // namespace Quests

namespace Kr::Scripts {

/// Watches that its object keeps a fair distance from another.
class Kr_FollowTarget : public Engine::Component {
public:
    enum class StateFollow { NORMAL, TOO_CLOSE, TOO_FAR };

    Engine::Ref<Engine::SceneObject> targetFollow;
    float rangeMax = 0.0f;  ///< Metres.
    // Both limits count as normal: with 5 and 20, a distance of exactly 5 or 20 raises no alert.
    float rangeMin = 0.0f;
    // Receives the failure message, so it must be set before following starts.
    Engine::Ref<Quests::QuestControl> questControl;
    std::string alertTooClose;
    std::string alertTooFar;

    float timeInvalid() const { return secondsOutOfRange; }
    StateFollow CurrentState() const { return currentState; }
    bool IsActiveFollow() const { return isActiveFollow; }
    void ActiveFollow() { isActiveFollow = true; }

    void EachFrame() override;

private:
    // Unbroken time outside the band, in seconds.
    float secondsOutOfRange = 0.0f;
    StateFollow currentState = StateFollow::NORMAL;
    bool isActiveFollow = false;
};

}  // namespace Kr::Scripts
