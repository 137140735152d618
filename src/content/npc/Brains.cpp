/*
 * Builds the brain templates and hands out one shared instance of each kind. Each public function
 * builds its brain on the first call, keeps it in a function-local static and returns that same
 * one afterwards. The simpler brains need little more than an animator, while the walking one also
 * gets a sensor and the fighting one gets senses, navigation, weapons and a mover. Since the
 * result is shared, a change made to a returned brain is seen by everyone who holds it.
 */
#include "content/npc/Brains.h"

#include "content/foundation/Globals.h"
#include "content/foundation/SoundSources.h"
#include "content/people/Graphs.h"
#include "content/people/Skeleton.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/SurfaceMaterial.h"
#include "game/npc/brains/PedestrianHumanoidController.h"
#include "game/npc/brains/SimpleHumanoidController.h"
#include "game/npc/crowd/AIHumanTraffic.h"
#include "game/npc/fighting/ForceGetOutReset.h"
#include "game/npc/fighting/NPCMeleeHitAssistant.h"
#include "game/npc/fighting/NPCShootingAssistant.h"
#include "game/npc/fighting/SmartHumanoidController.h"
#include "game/npc/fighting/SmartHumanoidWeaponController.h"
#include "game/npc/sensors/FactionSensor.h"
#include "game/npc/sensors/NPCSensor.h"

namespace Content {

using namespace Engine;
using namespace Game::Enemy;

namespace {

constexpr float SightRange = 20;  ///< Metres.

/// Brains take their graph from an animator.
Ref<Animator> Carrier(Ref<AnimationGraph> graph) {
    // Creates a template object, named after the graph, just to hold the animator. Each call makes
    // another, so brains that all use the calm graph still have separate animators.
    return People::AddHumanAnimator(SceneObject::CreateTemplate(graph->AssetName()), graph);
}

Ref<AnimationGraph> ArmedFighterGraph() {
    const auto graph = People::FighterGraph();
    for (const char* state : People::FighterMeleeStates) graph->FindState(state)->With<NPCMeleeHitAssistant>();
    for (const char* state : People::FighterShootStates) graph->FindState(state)->With<NPCShootingAssistant>();
    // The layer is fetched with a bounds check, so a graph without layers fails here at once.
    graph->Layers.at(0).AddGroupBehaviour<ForceGetOutReset>("GetOut");
    return graph;
}

// Gives the brain a wide sphere to notice others and three boxes close to the body to feel what is
// in the way. Each sensor holds a reference back to the brain, so the brain component must exist
// before this is called.
void AddSenses(Ref<SmartHumanoidController> brain) {
    using enum HumanoidSensorType;
    AddTriggerSphere(brain->Object(), "Sight", Layer::BodySensor, Vec3::Up, SightRange)
        ->Object()
        .AddComponent<Game::Character::NPCSensor>()
        ->SmartNpcController = brain;

    // This mask lives in the shared globals, not in the brain, so setting it here affects whoever
    // reads it. It is written when the fighting brain is first built.
    Globals()->maskNPCSensorBlock = LayerMask::Of({Layer::Building, Layer::Furniture, Layer::BigDynamic});
    // The first entry spells out std::pair to fix the element type; the braced ones are converted
    // to it. There is no feeler at the back.
    for (const auto& [side, out] : {std::pair(Front, Vec3::Forward), {Right, Vec3::Right}, {Left, Vec3::Left}}) {
        // Each box sits 0.8 up and 0.7 out from the root, so the right one is centred at (0.7,
        // 0.8, 0).
        const auto box = AddTriggerBox(brain->Object(), "Feeler", Layer::CollisionSensor, Vec3::Up * 0.8f + out * 0.7f,
                                       {0.5f, 0.8f, 0.5f});
        const auto feeler = box->Object().AddComponent<SmartHumanoidCollisionTrigger>();
        feeler->SensorType = side;
        feeler->HumanoidController = brain;
    }
}

Ref<BaseControllerNPC> MakeFightingBrain() {
    const auto root = SceneObject::CreateTemplate("Fighting brain");
    const auto brain = root->AddComponent<SmartHumanoidController>();
    brain->AnimatorWithController = Carrier(ArmedFighterGraph());
    brain->NavMeshAgent = root->AddComponent<NavAgent>();
    // The agent starts switched off; whoever wants it to steer has to enable it first.
    brain->NavMeshAgent->SetEnabled(false);
    brain->WeaponController = root->AddComponent<SmartHumanoidWeaponController>();
    brain->WeaponController->WeaponAudio = AddWorldSound(root, 0.7f);

    // Stored in the brain and kept at hand under a short name for the settings below.
    const auto mover = brain->AnimationController = root->AddComponent<SmartHumanoidAnimationController>();
    mover->GroundLayerMask = Mask::Ground;
    mover->ZeroFrictionMaterial = MakeAsset<SurfaceMaterial>("Gliding");
    // Both have to be zero: static friction holds a body at rest, dynamic friction slows one that
    // moves. The material is made for this brain, so other surfaces keep their grip.
    mover->ZeroFrictionMaterial->StaticFriction = mover->ZeroFrictionMaterial->DynamicFriction = 0;
    AddSenses(brain);
    return brain;
}

Ref<BaseControllerNPC> MakeWalkingBrain() {
    constexpr float WatchRange = 6;
    const auto root = SceneObject::CreateTemplate("Walking brain");
    const auto brain = root->AddComponent<Kr::Scripts::AIHumanTraffic>();
    brain->AnimatorWithController = Carrier(People::CalmGraph());
    // Only small movable things and other characters count as obstacles here; buildings are not in
    // the mask.
    brain->maskObstacle = LayerMask::Of({Layer::SmallDynamic, Layer::Character});
    brain->FactionSensor = AddTriggerSphere(root, "Watch", Layer::BodySensor, Vec3::Up, WatchRange)
                               ->Object()
                               .AddComponent<Kr::Scripts::FactionSensor>();
    return brain;
}

}  // namespace

// The static is initialised once, even if several threads arrive together.
Ref<BaseControllerNPC> WalkingBrain() {
    static const auto brain = MakeWalkingBrain();
    return brain;
}

Ref<BaseControllerNPC> RoadWalkingBrain() {
    static const auto brain = SceneObject::CreateTemplate("Road walking brain")
                                  ->AddComponent<PedestrianHumanoidController>([](PedestrianHumanoidController& made) {
                                      made.AnimatorWithController = Carrier(People::CalmGraph());
                                  });
    return brain;
}

Ref<BaseControllerNPC> StandingBrain() {
    static const auto brain = SceneObject::CreateTemplate("Standing brain")
                                  ->AddComponent<SimpleHumanoidController>([](SimpleHumanoidController& made) {
                                      made.AnimatorWithController = Carrier(People::CalmGraph());
                                  });
    return brain;
}

Ref<BaseControllerNPC> FightingBrain() {
    static const auto brain = MakeFightingBrain();
    return brain;
}

}  // namespace Content
