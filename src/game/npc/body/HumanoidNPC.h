#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "game/npc/body/BaseNPC.h"

namespace Kr::Scripts {
class HumanDensityManager;
class HumanStorage;
class KrTrafficManager;
}  // namespace Kr::Scripts

namespace Game::Enemy {

class BaseControllerNPC;

/// A body that walks on two legs and can take part in the pedestrian flow.
class HumanoidNPC : public BaseNPC {
public:
    bool autoInitOnStart = false;  ///< For bodies placed in a scene.

    /// The body's place in the pedestrian storage, or -1.
    int GetIndex() const { return listIndex; }
    void SetIndex(int value) { listIndex = value; }
    Engine::Ref<Kr::Scripts::HumanStorage> HumanStorage() const { return humanStorage; }
    void SetHumanStorage(Engine::Ref<Kr::Scripts::HumanStorage> value) { humanStorage = value; }
    /// Metres of free path that the body needs to appear.
    float length() const { return bodyLength; }
    void SetLength(float value) { bodyLength = value; }
    /// Whether the body drove a police car, whose slot its DeInit frees.
    bool freeCopSlotOnDeinit() const { return freesCopSlot; }
    void SetFreeCopSlotOnDeinit(bool value) { freesCopSlot = value; }
    Engine::Ref<Kr::Scripts::KrTrafficManager> TrafficManager();

    using BaseNPC::ChangeController;
    void Init() override;
    void DeInit() override;
    void ChangeController(NPCControllerType type, Engine::Ref<BaseControllerNPC>& controller) override;
    virtual void ActivateVehicle(Engine::Ref<Kr::Scripts::HumanDensityManager> destiny, Engine::Vec3 position,
                                 Engine::Quat rotation, float masterVolume);
    bool CanBeRemoved();
    void Smash();

    void WhenStarted() override;
    void WhenRootMotion() override;
    void WhenClipEvent(const std::string& name, const std::string& argument) override;

private:
    int listIndex = -1;
    Engine::Ref<Kr::Scripts::HumanStorage> humanStorage;
    Engine::Ref<Kr::Scripts::KrTrafficManager> _trafficManager;
    float bodyLength = 1.0f;
    bool freesCopSlot = false;
};

}  // namespace Game::Enemy
