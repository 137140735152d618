#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Asset.h"
#include "engine/math/Vec3.h"

namespace Motion {
class TrajectoryGenerator;
}

namespace Kr::Scripts {

class KrCharacter;

/// Where the hero's movement input comes from. Each hero works with a copy of the asset.
class KrInputSchemeBase : public Engine::Asset {
public:
    bool doEnvironmentAwareTrajectories = false;  ///< Slows him down near walls.
    float envAwareMinimumDistToObstacle = 0.5f;   ///< Metres.
    float inputVectorChangeInterval = 0.05f;      ///< Seconds.

    virtual void Initialize(Engine::Ref<KrCharacter> hero, Engine::Ref<Motion::TrajectoryGenerator> generator);
    virtual void Enable() {}
    virtual void Disable() {}
    virtual void Deactivate();
    /// Answers the virtual cameras.
    virtual float GetInputAxis(const std::string& axisName);
    virtual std::string GetSchemeName() const = 0;
    /// Relative to the camera: x is right and z is forward.
    virtual Engine::Vec3 GetInputVector() = 0;
    virtual bool IsInputDriven() const { return false; }

    /// e sprints ahead by himself.
    bool OverrideInput() const { return overrideInput; }
    void SetOverrideInput(bool value) { overrideInput = value; }
    Engine::Vec3 GetUpdatedInputVector();
    Engine::Vec3 GetRawWorldSpaceInputVectorNoCache();
    float GetDesiredTrajectoryScale(Engine::Ref<Engine::SceneObject> cameraTransform, Engine::Vec3 inputVector) const;

protected:
    Engine::Ref<KrCharacter> character;
    Engine::Ref<Motion::TrajectoryGenerator> trajectoryGenerator;

private:
    bool overrideInput = false;
    float timeLastGetVectorCall = 0.0f;
    Engine::Vec3 cachedVector;
};

}  // namespace Kr::Scripts
