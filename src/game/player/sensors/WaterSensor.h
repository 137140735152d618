/*
 * Keeps a body's water state in stored fields for other code to ask about. The queries return what
 * was last written to the surface pack and the height, so they give no fresher answer than that
 * write. The engine hooks and the surface check are virtual, so a derived sensor can replace them.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/player/sensors/SurfaceStatePack.h"

namespace Game::Character {

/// Tells from the water volumes that its trigger touches whether a body is in water.
class WaterSensor : public Engine::Component {
public:
    // CurrWaterSurfaceHeight returns this until another height is stored, so compare with it
    // before using the result as a height.
    static constexpr float defaultSurfaceHeight = -1000.0f;  ///< Stands for no surface.

    bool DebugLog = false;
    Engine::Ref<Engine::Collider> sensorCollider;

    virtual void Init();
    virtual void Reset();

    bool InWater() const { return currSurfaceStatePack.InWater; }
    bool AboveWater() const { return currSurfaceStatePack.AboveWater; }
    float CurrWaterSurfaceHeight() const { return waterHeight; }

    void WhenAwake() override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void EachStep() override;
    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;
    void WhenTriggerExits(Engine::Ref<Engine::Collider> other) override;

protected:
    virtual void CheckSurface();

    // One value for all sensors, unlike the fields below.
    static inline int WaterLayerNumber = -1;

    float waterHeight = defaultSurfaceHeight;
    SurfaceStatePack currSurfaceStatePack;
    int waterTriggersCount = 0;
    Engine::Ref<Engine::Collider> lastEnteredTrigger;
    bool gameIsStarted = false;
    Engine::Ref<Engine::SceneObject> _owner;
};

}  // namespace Game::Character
