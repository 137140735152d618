/*
 * Gives a player's root the parts that each kind of player body shares: a capsule and its mover, a
 * rigid body, sensors, sounds, stats, a navigation agent and the setup helper. AddPlayerParts is
 * the way in, and it expects rootModel to be set already with an Animator on it. It adds the mover
 * first, then reads the collider and the rigid body back from the root to fill the player's own
 * fields. Sensors and the setup helper come last and are linked to the player and his animation
 * controller.
 */
#include "content/combat/Effects.h"
#include "content/hero/Hero.h"
#include "content/hero/HeroStats.h"
#include "content/sounds/Sounds.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterCapsule.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/foundation/debug/PlayerSetuperHelper.h"
#include "game/npc/body/DriverStatus.h"
#include "game/player/body/DontGoThroughThings.h"
#include "game/player/body/PlayerInitializer.h"
#include "game/player/hero/KrCharacterController.h"
#include "game/player/sensors/CharacterSensor.h"
#include "game/player/sensors/CharacterSource.h"
#include "game/player/sensors/PlayerSurfaceSensor.h"

namespace Content {

using namespace Engine;
using namespace Game::Character;
using CharacterController::AnimationController;
using CharacterController::Player;

namespace {

constexpr Vec3 Waist{0, 1, 0};
constexpr float ReachOfSenses = 2.4f;  ///< Metres within which a vehicle is offered.

/// A step's clip is used up at twice the body's speed, so its length sets the stride: a quiet tail makes it fit.
Ref<AudioClip> StepClip(Sound sound, float stride) {
    constexpr float Loudness = 0.35f;
    // For a stride of 1.6 the clip lasts 3.2 seconds. At a speed of 2 it is played at rate 4 and
    // ends after 0.8 seconds, in which the body has covered 1.6 metres, just one stride.
    return AudioClip::Create("Stride", 2 * stride, [sound](std::span<float> samples) {
        const std::vector<float> step = SoundClip(sound)->Samples();
        // Stops at the shorter of the two, so a long step is cut at the clip's end and a short one
        // leaves the rest of the samples untouched as the quiet tail.
        for (std::size_t i = 0; i < std::min(step.size(), samples.size()); ++i) samples[i] = step[i] * Loudness;
    });
}

// Made once as a template and shared by all the bodies built here, so it must not be changed for
// one player alone.
Ref<SceneObject> SeatHitBox() {
    static const Ref<SceneObject> hitBox = [] {
        const auto root = SceneObject::CreateTemplate("Player at the Wheel");
        root->SetLayer(Layer::Character);
        root->AddComponent<Game::Enemy::DriverStatus>()->MainCollider =
            MakeTriggerSphere(root, Layer::Character, 0.4f, {0, 0.45f, 0});
        return root;
    }();
    return hitBox;
}

// Must run before the lines in AddPlayerParts that look for a collider and a rigid body on the
// root.
void AddMover(const Player& player) {
    constexpr float Height = 1.8f;
    const Ref<SceneObject> root = player.Object();
    root->SetLayer(Layer::Character);
    root->AddComponent<CharacterCapsule>([](CharacterCapsule& capsule) {
        capsule.SetHeight(Height);
        capsule.SetRadius(0.33f);
        // The centre is at half the height, 0.9, so the capsule's foot is at the root's origin and
        // its top at 1.8.
        capsule.SetCenter({0, Height / 2, 0});
        capsule.StepOffset = 0.35f;
    });
    root->AddComponent<RigidBody>([](RigidBody& body) {
        body.SetMass(75);
        // Gravity is off and all axes are frozen, so the physics step does not drag the body
        // about; moving it is left to the mover.
        body.SetUsesGravity(false);
        body.SetConstraints(Freeze::All);
    });
    const auto mover = root->AddComponent<Kr::Scripts::KrCharacterController>();
    // The same layers count as ground to stand on and as obstacles to stop at.
    mover->groundLayers = mover->ObstaclesLayerMask = Mask::Ground;
    mover->CharacterModel = player.rootModel;
    mover->MainAnimator = player.rootModel->GetComponent<Animator>();
}

// Each sensor is a trigger sphere on a layer chosen for what it should meet: the wide one finds
// things around him, while the small source at his waist is there to be found by others.
void AddSensors(Ref<Player> player) {
    SceneObject& root = player->Object();
    player->CharacterSensor = AddTriggerSphere(root, "CharacterSensor", Layer::HeroSensor, Waist, ReachOfSenses)
                                  ->Object()
                                  .AddComponent<CharacterSensor>();
    AddTriggerSphere(root, "CharacterSource", Layer::SpecificSource, Waist, 0.5f)
        ->Object()
        .AddComponent<CharacterSource>();

    const auto surface = AddTriggerSphere(root, "SurfaceSensor", Layer::SpecificSensor, {0, 0.5f, 0}, 0.4f)
                             ->Object()
                             .AddComponent<PlayerSurfaceSensor>();
    surface->player = player;
    // Water is added to the ground layers so that the surface under him can also be reported as
    // water.
    surface->SurfaceLayerMask = Mask::Ground | LayerMask::Of({Layer::Water});
    surface->CheckingRayLenght = 0.8f;  // Short, so that his steps fall silent in a jump.
    // The animation controller is not added by this function, so it must already be on the root.
    root.GetComponent<AnimationController>()->SurfaceSensor = surface;
}

void AddSetUp(Ref<Player> player) {
    SceneObject& root = player->Object();
    const auto helper = root.AddComponent<PlayerSetuperHelper>();
    helper->PlayerScript = player;
    // The weapon controller may be there already; taking the existing one avoids a second on the
    // same root.
    helper->WeaponController = root.GetOrAddComponent<Game::Weapons::WeaponController>();
    helper->AnimationController = root.GetComponent<AnimationController>();
    helper->Initializer = root.AddComponent<PlayerInitializer>();
    helper->CameraModeType = Modes::Type::None;
}

}  // namespace

void AddPlayerParts(Ref<Player> player) {
    SceneObject& root = player->Object();
    AddMover(*player);
    root.SetTag("Player");
    player->_id = "Player";
    player->Faction = Game::Factions::Faction::Player;
    player->SetNPCShootVectorOffset({0, 1.25f, 0});
    // The collider is the capsule from AddMover, and both fields refer to it.
    player->MainCollider = player->collider = root.GetComponent<Collider>();
    player->rigidbody = root.GetComponent<RigidBody>();
    player->BlockedLayerMask = Mask::Ground;
    player->DriverStatusPrefab = SeatHitBox();
    // The shared table of upgrade values, not a copy, so all bodies grow by the same numbers.
    player->stats.upgradeValues = StatTable();
    player->stats.TimeForFullStaminaRegeneration = 25;
    player->StaminaPerSwim = 2;

    player->agent = root.AddComponent<NavAgent>();
    // The agent must not move the object, or it would compete with the mover for his position. It
    // also starts disabled.
    player->agent->MovesObject = false;
    player->agent->SetEnabled(false);
    root.AddComponent<DontGoThroughThings>()->layerMask = Mask::Scenery;

    player->AudioSource = root.AddComponent<AudioSource>();
    // Two different steps of the same stride, so that the left and right foot need not sound
    // alike.
    player->footsteps = {StepClip(Sound::Step, 1.6f), StepClip(Sound::OtherStep, 1.6f)};
    player->SwimSplashes = {StepClip(Sound::Splash, 2)};
    player->waterEffect = AddPlume(root, Plume::Spray, {}, 0.4f);
    // The spray is held back when its object is enabled and waits to be played.
    player->waterEffect->PlaysWhenEnabled = false;

    AddSensors(player);
    AddSetUp(player);
}

}  // namespace Content
