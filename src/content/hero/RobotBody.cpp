/*
 * Makes robots that can turn into a car: the player's robot body, a rogue one that comes out of a
 * traffic car, and a statue for shops. Each robot is paired with a car, and the two refer to each
 * other, the Transformer holding the car and the CarTransformer holding the robot. Between them
 * stands a third model, with the car's shell and the robot's figure together, whose single clip
 * shows the change. The public functions build their template on the first call and return the
 * same one later.
 */
#include "content/hero/RobotBody.h"

#include "content/combat/HeroWeapons.h"
#include "content/hero/Hero.h"
#include "content/kit/Palette.h"
#include "content/npc/Characters.h"
#include "content/npc/Ragdolls.h"
#include "content/people/Cast.h"
#include "content/people/Graphs.h"
#include "content/people/Person.h"
#include "content/people/Skeleton.h"
#include "content/vehicles/cars/Cars.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipBuilder.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/foundation/debug/PlayerSetuperHelper.h"
#include "game/npc/body/HumanoidStatusNPC.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"
#include "game/player/hero/KrCharacter.h"
#include "game/vehicles/kinds/DrivableCarForTransformer.h"
#include "game/vehicles/transformer/CarTransformer.h"
#include "game/vehicles/transformer/Transformer.h"

namespace Content {

using namespace Engine;
using namespace Game::Vehicle;
using Kr::Scripts::KrCharacter;

namespace {

// Used both as the clip's length and as the transformer's waiting time, so the animation and the
// change itself end together.
constexpr float FoldingTime = 1.2f;  // Seconds.

People::Looks RobotLooks() {
    People::Looks looks = People::Cast::Robot();
    looks.Name = "PlayerRobot";
    looks.Size = 1;
    return looks;
}

/// A rogue robot that the traffic sends after the hero: bigger, and in his own colours.
People::Looks RogueLooks() {
    People::Looks looks = People::Cast::Robot();
    looks.Name = "RogueRobot";
    looks.Size = 1.5f;
    looks.TopColor = Palette::Red;
    return looks;
}

// Starts from the sports car and changes only its identity and paint. The paint is the robot's own
// top colour, so the rogue's car comes out red like him.
Vehicles::CarDesign RobotCarDesign(const People::Looks& looks = RobotLooks()) {
    Vehicles::CarDesign design = Vehicles::DesignOf(VehicleList::SportsCar);
    design.Model = VehicleList::RobotCar;
    design.Paint = looks.TopColor;
    design.KeepsPaint = true;
    return design;
}

Ref<DrivableVehicle> MakeRobotCar(Ref<SceneObject> robot, const People::Looks& looks = RobotLooks()) {
    const Vehicles::CarDesign design = RobotCarDesign(looks);
    const auto car = Vehicles::MakeVehicle<DrivableCarForTransformer>(Vehicles::ChassisOf(design));
    Vehicles::BuildCar(car, design);
    // Gives the car its way back to the robot; the way from robot to car is the transformer's
    // carPrefab, set by the callers.
    car->Object().AddComponent<CarTransformer>()->NPCRobotPrefab = robot;
    // Its health is the robot's own, which is far less than a car's.
    car->DamagePerSpeed = 1.5f;
    return car;
}

/// The car rears up and shrinks into the robot. Played backwards, he dives into the car.
Ref<AnimationGraph> UnfoldingGraph() {
    constexpr float Halfway = FoldingTime / 2;
    // Shrunk to a hundredth instead of to zero, which keeps the scale invertible.
    const Vec3 gone = Vec3::One * 0.01f;
    ClipBuilder clip("Unfold", FoldingTime);
    // The shell is at full size at 0 seconds, squeezed to {0.55, 0.6, 0.4} at 0.6 and all but gone
    // at 1.2. The figure below grows to full size by 0.6, so for the second half he is whole while
    // the shell still dwindles.
    clip.Scale(0, "Shell", Vec3::One).Scale(Halfway, "Shell", {0.55f, 0.6f, 0.4f}).Scale(FoldingTime, "Shell", gone);
    clip.Place(0, "Shell", {}).Place(Halfway, "Shell", {0, 1.1f, 0.3f}).Place(FoldingTime, "Shell", Vec3::Up * 1.3f);
    // "Shell" and "Figure" are the names of the children made in AddTransformationModel; renaming
    // one there would leave the clip with nothing to move.
    clip.Rotate(0, "Shell", {}).Rotate(FoldingTime, "Shell", {-120, 0, 0});
    clip.Scale(0, "Figure", gone).Scale(Halfway, "Figure", Vec3::One).Scale(FoldingTime, "Figure", Vec3::One);
    clip.Rotate(0, "Figure", {90, 0, 0}).Rotate(FoldingTime, "Figure", {});

    const auto graph = MakeAsset<AnimationGraph>("Transformation");
    GraphLayer& layer = graph->AddLayer();
    // The first state has no clip, so the model rests until the parameter sends it on.
    layer.State("Waiting");
    layer.State("Unfold", clip.Build()).SpeedFrom("SpeedMultipler");
    // No blending time, so the first frame is the whole car and not a mixture with the resting
    // pose.
    layer.Go("Waiting", "Unfold").If("Transformating").Over(0);
    return graph;
}

// Copies the meshes shown on the finished car, so the car has to be built before this is called.
Ref<SceneObject> AddTransformationModel(SceneObject& root, Ref<SceneObject> car,
                                        const People::Looks& looks = RobotLooks()) {
    const auto model = root.AddChild("Transformation");
    const auto shell = model->AddChild("Shell");
    for (const auto& mesh : Vehicles::ShownMeshes(car)) Vehicles::CopyMesh(mesh, shell);
    People::BuildPerson(model->AddChild("Figure"), looks);
    model->AddComponent<Animator>()->SetGraph(UnfoldingGraph());
    // Stays hidden until a change begins, as the real robot or the real car is on show otherwise.
    model->SetActive(false);
    return model;
}

/// Gathers what shows of him, so that it can be hidden while his skeleton stays at work.
Ref<SceneObject> GatherPlating(Ref<SceneObject> model) {
    const auto plating = model->AddChild("Plating");
    // Inactive renderers are gathered as well, so clothes that are switched off now are also
    // hidden with the plating if they are put on later.
    for (const auto& skin : model->GetComponentsInChildren<SkinnedRenderer>(Inactive::Include)) {
        skin->Object().SetParent(plating);
    }
    return plating;
}

// Needs a body from BuildHeroBody, since it uses the root model and the PlayerSetuperHelper that
// were added there.
void AddTransformer(KrCharacter& robot) {
    SceneObject& root = robot.Object();
    const auto transformer = root.AddComponent<Transformer>();
    transformer->isPlayer = true;
    transformer->timeToTPose = 0.05f;
    transformer->timeToTransformation = FoldingTime;
    transformer->carPrefab = MakeRobotCar(root)->Object();
    // Only the plating is given as the model to hide, so the bones and the Animator stay active.
    transformer->robotModel = GatherPlating(robot.rootModel);
    // Reads carPrefab, so it must come after the line that sets it.
    transformer->transformationModel = AddTransformationModel(root, transformer->carPrefab);
    transformer->SpaceCheckMask = Mask::Scenery;
    // The box takes the hull of the same design as the car, so it has the car's size and place.
    const Bounds hull = Vehicles::ChassisOf(RobotCarDesign()).Hull;
    transformer->transformationCollider = AddSolidBox(root, "TransformationBox", Layer::Character, {}, hull.Size);
    transformer->transformationCollider->SetCenter(hull.Center);
    // Off for now, or the car-sized box would collide while he walks about as a robot.
    transformer->transformationCollider->Object().SetActive(false);

    robot.IsTransformer = true;
    robot.Transformer = transformer;
    root.GetComponent<PlayerSetuperHelper>()->TransformationControlsPanels = {Game::GlobalComponent::ControlsType::Car};
}

/// The rogue stands up out of a car that the traffic has driven at the hero, and fights him with his fists.
Ref<SceneObject> MakeRogueRobot() {
    const People::Looks looks = RogueLooks();
    constexpr float Health = 600;
    const auto npc = MakeCharacter(looks, {.Faction = Game::Factions::Faction::Transformer,
                                           .Temper = Game::Enemy::ActionType::Agressive,
                                           .Weapon = WeaponId::Fists,
                                           .Health = Health});
    // Metal: a blow or a shot throws sparks, also where he lies after a fall.
    constexpr auto Metal = Game::Character::CharacterController::HitEffectType::Sparks;
    const auto status = npc->StatusNpc.As<Game::Enemy::HumanoidStatusNPC>();
    status->HitEffect = Metal;
    // The waker is made with the same effect, so a shot gives sparks both while he stands and once
    // he is a ragdoll.
    status->RagdollWakeUper = WakerTemplate(Metal)->GetComponent<Game::Enemy::RagdollWakeUper>();
    SceneObject& root = npc->Object();
    const auto transformer = root.AddComponent<Transformer>();
    transformer->isPlayer = false;
    transformer->timeToTPose = 0.05f;
    transformer->timeToTransformation = FoldingTime;
    // The whole root model is given here, whereas the player's robot gives only its gathered
    // plating.
    transformer->robotModel = npc->RootModel;
    transformer->SpaceCheckMask = Mask::Scenery;
    // The looks are passed on explicitly, here and in the two calls that follow; the default would
    // give the player's robot colours and figure.
    const auto car = MakeRobotCar(root, looks);
    transformer->carPrefab = car->Object();
    transformer->transformationModel = AddTransformationModel(root, transformer->carPrefab, looks);
    const Bounds hull = Vehicles::ChassisOf(RobotCarDesign(looks)).Hull;
    transformer->transformationCollider = AddSolidBox(root, "TransformationBox", Layer::Character, {}, hull.Size);
    transformer->transformationCollider->SetCenter(hull.Center);
    transformer->transformationCollider->Object().SetActive(false);
    // Returns the car and not the robot, because the car is what is sent into traffic; it leads to
    // the robot through its CarTransformer.
    return car->Object();
}

}  // namespace

Ref<DrivableVehicle> RogueRobotCar() {
    // The static reference keeps this one car, so each caller gets the same template and should
    // spawn from it.
    static const Ref<DrivableVehicle> car = MakeRogueRobot()->GetComponent<DrivableVehicle>();
    return car;
}

Ref<Game::Character::CharacterController::Player> RobotBody() {
    static const Ref<KrCharacter> robot = [] {
        const auto made = BuildHeroBody(SceneObject::CreateTemplate("Robot"), RobotLooks());
        // The weapon controller comes from the player parts inside BuildHeroBody, so arming him
        // has to wait until the body is built.
        ArmHero(made->GetComponent<Game::Weapons::WeaponController>());
        AddTransformer(*made);
        return made;
    }();
    return robot;
}

// A figure for display only: it has looks and a preview animation but no player parts, weapons or
// transformer.
Ref<SceneObject> RobotStatue() {
    static const Ref<SceneObject> statue = [] {
        const auto made = SceneObject::CreateTemplate("Robot statue");
        People::BuildPerson(made, RobotLooks());
        // Shops show it while the game stands still.
        People::AddHumanAnimator(made, People::PreviewGraph())->UnscaledTime = true;
        return made;
    }();
    return statue;
}

}  // namespace Content
