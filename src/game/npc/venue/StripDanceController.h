#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/npc/brains/BaseControllerNPC.h"
#include "packages/warp/MotionWarper.h"

namespace Game::Enemy {
class BaseNPC;
}  // namespace Game::Enemy

namespace Kr::Scripts {

class PoleObject;

/// The brain of the club's dancer: goes to the pole and dances there.
class StripDanceController : public Game::Enemy::BaseControllerNPC, public Warp::IWarpTarget {
public:
    Engine::Ref<PoleObject> poleObject;
    Engine::Ref<Warp::WarpAsset> poleWarpAsset;

    void Init(Engine::Ref<Game::Enemy::BaseNPC> controlledNPC) override;
    void ApplyRootMotion() override;
    Warp::WarpResult Interact(Engine::Ref<Engine::SceneObject> instigator) override;

    void EachFrame() override;

private:
    bool moveToPole = false;
    Engine::Ref<Warp::MotionWarper> _warping;
};

}  // namespace Kr::Scripts
