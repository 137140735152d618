/*
 * Puts a lookout in the middle of the yard and gives him a brain of two states, one for watching
 * and one for facing the hero. BuildLookoutYardScene hangs the shared brain template on a
 * pedestrian's template and leaves a post in the yard, which takes the character out of the pool
 * on its first step. The brain's conditions and its action ask for the hero's position afresh at
 * each call, so the main character must exist by the time they run.
 */
#include "content/npc/LookoutYard.h"

#include "content/city/Places.h"
#include "content/npc/Characters.h"
#include "content/people/Cast.h"
#include "content/scenes/CityScene.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/npc/brains/Kr_AIBrainController.h"
#include "game/player/hero/KrCharacter.h"
#include "packages/events/AiBrain.h"

namespace Content {

using namespace Engine;
using Game::Enemy::HumanoidNPC;
using Game::GlobalComponent::PoolManager;
using Kr::Scripts::GlobalVariables;

namespace {

Vec3 HeroPosition() {
    return GlobalVariables::Instance()->MainCharacter()->Object().Position();
}

// The range is captured by value because the returned function outlives this call. The comparison
// is strict, so a hero at exactly the range is not within it.
std::function<bool(Events::AiBrain&)> HeroWithin(float range) {
    return [range](Events::AiBrain& self) { return Vec3::Distance(self.Owner->Position(), HeroPosition()) < range; };
}

void TurnToHero(Events::AiBrain& self) {
    const Vec3 to = (HeroPosition() - self.Owner->Position()).Flat();
    // With the height removed, a hero right above or below leaves an offset of almost nothing,
    // which has no direction to normalise. Within 0.1 m the lookout keeps the way he faces.
    if (to.Length() > 0.1f) self.Owner->SetRotation(Quat::LookRotation(to.Normalized()));
}

/// Brings the lookout out of the pool once the city is running, and keeps him there.
class LookoutPost : public Component {
public:
    Ref<HumanoidNPC> Lookout;  ///< The template.

    void EachStep() override {
        if (present) return;
        present = PoolManager::Instance()->GetFromPool(Lookout, Object().Position(), Object().Rotation());
    }

private:
    Ref<HumanoidNPC> present;
};

}  // namespace

Ref<Kr::Scripts::Kr_AIBrainController> LookoutBrain() {
    static const auto made = [] {
        const auto root = SceneObject::CreateTemplate("Lookout brain");
        const auto machine = root->AddComponent<Events::AiBrain>();
        // The range for giving up is wider than the one for noticing, so that he doesn't flicker
        // between states at one edge. With the hero at 8 m, a lookout who is watching stays as he
        // is, and one who is already facing him goes on turning.
        machine->States = {
            {"Watch", {}, {{HeroWithin(LookoutNoticeRange), "Face", ""}}},
            {"Face", {TurnToHero}, {{HeroWithin(LookoutForgetRange), "", "Watch"}}},
        };
        return root->AddComponent<Kr::Scripts::Kr_AIBrainController>(
            [&](Kr::Scripts::Kr_AIBrainController& brain) { brain.brain = machine; });
    }();
    return made;
}

void BuildLookoutYardScene() {
    BuildCityScene();
    const auto lookout = MakeCharacter(People::Cast::Pedestrians().front());
    lookout->QuietControllerType = Game::Enemy::BaseNPC::NPCControllerType::Custom;
    lookout->customController = LookoutBrain();
    const auto post = SceneObject::Create("Lookout's post");
    post->SetPose(Places::YardCentre(), {});
    post->AddComponent<LookoutPost>()->Lookout = lookout;
}

}  // namespace Content
