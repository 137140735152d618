/*
 * Declares the single holder of trip state that the stations and the map panel share. The current
 * station, the destination and the InMetro flag are public because those classes read or write
 * them directly.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/foundation/updates/SlowUpdateProc.h"

namespace Game::GlobalComponent {

class Metro;
class MetroPanel;

/// Carries the player between stations.
class MetroManager : public Engine::Component {
public:
    // The highest star count at which entering the metro still improves the police relation.
    static constexpr int MaxCopStarsToLostAttention = 2;
    static constexpr float DistanceToDisableButton = 7;
    static constexpr float SlowUpdateProcTime = 2;

    Engine::Ref<Game::GlobalComponent::MetroPanel> MetroPanel;
    Engine::Ref<Engine::SceneObject> getInButton;

    // Set by GetInMetro and cleared by the station, it blocks a second entry during a trip.
    bool InMetro = false;
    Engine::Ref<Metro> CurrentMetro;
    // Null until a destination is chosen, and again after arrival.
    Engine::Ref<Metro> TerminusMetro;
    std::vector<Engine::Ref<Metro>> Metros;

    static Engine::Ref<MetroManager> Instance();  ///< Throws when there is none.
    static bool InstanceExists() { return static_cast<bool>(instance); }
    void RegisterMetro(Engine::Ref<Metro> station);
    void GetInMetro();
    void SetTerminus(Engine::Ref<Metro> station);
    void TakeTheSubway();
    void ExitMetro();
    void ChangePoliceRelationOnEnter();
    void CheckDistance();

    void WhenAwake() override;
    void WhenStarted() override;
    void EachStep() override;

private:
    static inline Engine::Ref<MetroManager> instance;

    Engine::Ref<Engine::SceneObject> player;
    SlowUpdateProc slowUpdate;
};

}  // namespace Game::GlobalComponent
