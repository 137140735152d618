/*
 * Assembles a complete character template from its looks and its role. The root object carries the
 * physics, status and animator, while the visible body hangs from a child. Sizes in the looks
 * scale the capsule, the aiming point and the height of the voice, so these stay in proportion.
 * The brains are shared between characters; the rest of the parts are put together anew on each
 * call.
 */
#include "content/npc/Characters.h"

#include "content/foundation/SoundSources.h"
#include "content/npc/Brains.h"
#include "content/npc/Ragdolls.h"
#include "content/people/Graphs.h"
#include "content/people/Person.h"
#include "content/sounds/Sounds.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/npc/body/HumanoidStatusNPC.h"
#include "game/npc/body/SpecificNPCLinks.h"
#include "game/npc/body/TalkingObject.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"
#include "game/player/sensors/CharacterWaterSensor.h"

namespace Content {

using namespace Engine;
using namespace Game::Enemy;

namespace {

constexpr float Height = 1.8f;  ///< Metres, at size 1.
constexpr float CorpseSeconds = 12;

// The centre lies at half the height, so the capsule stands on the root's origin: size 0.8 gives a
// height of 1.44, a centre at 0.72 and a radius of 0.24.
Ref<Collider> AddShape(SceneObject& root, float size) {
    const auto capsule = root.AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.3f * size);
    capsule->SetHeight(Height * size);
    capsule->SetCenter(Vec3::Up * (Height * size / 2));
    return capsule;
}

Ref<HumanoidStatusNPC> AddStatus(SceneObject& root, const People::Looks& looks, const Role& role) {
    const auto status = root.AddComponent<HumanoidStatusNPC>();
    status->Faction = role.Faction;
    status->Health->Max = role.Health;
    status->MainCollider = AddShape(root, looks.Size);
    // Shots are aimed at 0.7 of the height, 1.26 m up at size 1, rather than at the feet, where
    // the origin is.
    status->SetNPCShootVectorOffset(Vec3::Up * (0.7f * Height * looks.Size));
    status->Ragdoll = RagdollTemplate(looks);
    status->RagdollWakeUper = WakerTemplate()->GetComponent<RagdollWakeUper>();
    status->RagdollDestroyTime = CorpseSeconds;
    // This sphere does not scale with the looks: it reaches from 0.2 to 0.8 above the root at any
    // size.
    status->WaterSensor = AddTriggerSphere(root, "Water sensor", Layer::SpecificSensor, {0, 0.5f, 0}, 0.3f)
                              ->Object()
                              .AddComponent<Game::Character::CharacterWaterSensor>();
    return status;
}

/// Says hello now and then to the hero walking up, shouts when trouble starts or when running, and grunts now and
/// then in a fight.
Ref<TalkingObject> AddVoice(SceneObject& root, float size) {
    using enum TalkingObject::PhraseType;
    constexpr float HearingDistance = 40;  ///< Metres.
    // Near the mouth, at 0.9 of the height: 1.62 m at size 1.
    const auto mouth = root.AddChild("Voice", Vec3::Up * (0.9f * Height * size));
    // The sound source goes on the same object as the talking component, so speech comes from
    // there and not from the feet.
    AddWorldSound(mouth, 0.8f, HearingDistance);
    const auto voice = mouth->AddComponent<TalkingObject>();
    voice->Phrases = {{Greeting, {SoundClip(Sound::Greeting)}, 0.5f},
                      {Alarm, {SoundClip(Sound::Shout)}, 0.3f},
                      {RunOut, {SoundClip(Sound::Shout)}, 0.6f},
                      {Attack, {SoundClip(Sound::Grunt)}, 0.15f}};
    return voice;
}

}  // namespace

// Makes a new template on every call, so a caller that wants just one must keep the result.
Ref<HumanoidNPC> MakeCharacter(const People::Looks& looks, const Role& role) {
    using Brain = BaseNPC::NPCControllerType;
    const auto root = SceneObject::CreateTemplate(looks.Name);
    root->SetLayer(Layer::Character);
    const auto body = root->AddComponent<HumanoidNPC>();
    body->RootModel = root->AddChild("Model");
    People::BuildPerson(body->RootModel, looks);
    People::AddDistantSkin(body->RootModel, looks);
    body->NPCAnimator = People::AddHumanAnimator(root);
    body->NPCRigidbody = root->AddComponent<RigidBody>();
    body->NPCRigidbody->SetMass(70);
    // Without this, a push would tip the capsule over; turning is left to code that sets the
    // rotation.
    body->NPCRigidbody->SetConstraints(Freeze::Rotation);
    body->StatusNpc = AddStatus(*root, looks, role);
    body->NPCPhrases = AddVoice(*root, looks.Size);
    // One brain for each mode the character can switch to. The first character made causes these
    // templates to be built; later ones refer to the same three.
    body->Controllers = {{Brain::Simple, StandingBrain(), {}},
                         {Brain::Smart, FightingBrain(), {}},
                         {Brain::Pedestrian, WalkingBrain(), {}}};

    const auto links = body->SpecificNpcLinks = root->AddComponent<SpecificNPCLinks>();
    // Reads the collider that AddStatus made, so the status must be in place before the links are
    // filled.
    links->ModelColliders = {body->StatusNpc->MainCollider};
    links->UsingWeapons = EnemyKit(role.Weapon, role.Strength);
    links->SmartActionType = role.Temper;
    return body;
}

}  // namespace Content
