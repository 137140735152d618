/*
 * Declares the countdown component, reached through one static reference that WhenAwake sets.
 * Callers use InstanceExist first where the component may be absent, since Instance throws.
 */
#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::GlobalComponent::Qwest {

class Qwest;

/// Shows a timed quest's countdown and fails the quest at its end.
class QwestTimerManager : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Label> TimerText;

    static Engine::Ref<QwestTimerManager> Instance();  ///< Throws when there is none.
    static bool InstanceExist() { return static_cast<bool>(instance); }
    void StartCountdown(float timerValue, std::shared_ptr<Qwest> qwest);
    void AddAdditionalTime(float value);
    void AddAdditionalTimeOfProcentMaxTime(float procent);
    void QwestCanceled(std::shared_ptr<Qwest> qwest);
    void EndCountdown();
    void UpdateDisplayedTime();
    static void AnnounceAddedTime(float seconds);

    void WhenAwake() override;
    void EachStep() override;

private:
    static inline Engine::Ref<QwestTimerManager> instance;
    // While this is false, EachStep does nothing and the other time fields carry no meaning.
    bool countdown = false;
    float currentTimerValue = 0.0f;
    // Length given to StartCountdown, in seconds; the base for percentage bonuses.
    float maxTimerValue = 0.0f;
    std::shared_ptr<Qwest> currentQwest;
    // Whole minutes and seconds last written to the label, kept to skip needless text changes.
    float displayedMin = 0.0f;
    float displayedSec = 0.0f;
};

}  // namespace Game::GlobalComponent::Qwest
