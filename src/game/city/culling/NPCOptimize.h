/*
 * Reacts to a humanoid being seen or lost, with references that are found on demand instead of
 * being set up on waking.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Culvane {
class Optimizer;
}  // namespace Culvane

namespace Game::Enemy {
class DummyNPCSensor;
class HumanoidNPC;
class TalkingObject;
}  // namespace Game::Enemy

namespace Kr::Scripts {

/// Strips an unseen pedestrian of what costs time.
class NPCOptimize : public Engine::Component {
public:
    Engine::Ref<Game::Enemy::HumanoidNPC> NPC();
    Engine::Ref<Engine::LodGroup> LOD();
    Engine::Ref<Culvane::Optimizer> Optimizer();
    void Visible();
    void Invisible();

private:
    // Reads _npc directly, so NPC() must have found him first.
    bool IsPedestrian() const;
    void ShowModel(bool shown);
    // Needs both _npc and _optimizer to be filled already.
    void FitToDistance();

    Engine::Ref<Game::Enemy::HumanoidNPC> _npc;
    Engine::Ref<Engine::LodGroup> lod;
    Engine::Ref<Culvane::Optimizer> _optimizer;
    Engine::Ref<Game::Enemy::DummyNPCSensor> frontTrigger;
    Engine::Ref<Game::Enemy::TalkingObject> talkingObject;
};

}  // namespace Kr::Scripts
