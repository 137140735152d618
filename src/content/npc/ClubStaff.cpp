#include "content/npc/ClubStaff.h"

#include <string>
#include <utility>
#include <vector>

#include "content/npc/Brains.h"
#include "content/npc/Characters.h"
#include "content/people/Cast.h"
#include "content/people/Clips.h"
#include "engine/core/SceneObject.h"
#include "game/city/locations/ClubModel.h"
#include "game/city/props/PoleObject.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/npc/body/HumanoidNPC.h"
#include "game/npc/venue/AnimationConfig.h"
#include "game/npc/venue/ChairObject.h"
#include "game/npc/venue/StripDanceController.h"
#include "game/npc/venue/StripDanceTarget.h"
#include "game/npc/venue/StripDancer.h"
#include "game/npc/venue/TableClub.h"

namespace Content {

using namespace Engine;
using Game::Enemy::BaseNPC;
using Game::Enemy::HumanoidNPC;
using Game::GlobalComponent::PoolManager;
using Kr::Scripts::AnimationConfig;

namespace {

// In metres.
constexpr float HandHeight = 1.72f;    ///< Of the hand that holds the pole; her dance circles it.
constexpr float WingDistance = 1.2f;   ///< From where a dancer comes on to her spot.
constexpr float SeatSpacing = 1.4f;    ///< Between the two guests on a sofa.
constexpr float SeatDepth = 0.25f;     ///< From the front of the seat back to a guest's hips.
constexpr float HipsOverSeat = 0.05f;  ///< Of the hip joint above the cushion.
constexpr float TableGap = 1.7f;       ///< From the sofa to where the hostess dances.

/// Takes a character from the pool as the club opens, and gives it back when the club closes (unless the game itself
/// is closing).
class Performer : public Component {
public:
    Ref<HumanoidNPC> Member;            ///< The template.
    Ref<Kr::Scripts::PoleObject> Pole;  ///< The dancer's, if any.

    void WhenEnabled() override {
        present = PoolManager::Instance()->GetFromPool(
            Member->Object(), Object().Position(), Object().Rotation(), [pole = Pole](Ref<SceneObject> body) {
                if (pole) body->GetComponent<Kr::Scripts::StripDanceTarget>()->poleObject = pole;
            });
    }
    void WhenDisabled() override {
        const auto pool = PoolManager::InstanceRaw();
        if (const auto body = std::exchange(present, nullptr); body && pool && !quitting) pool->ReturnToPool(body);
    }
    void WhenQuitting() override { quitting = true; }

private:
    Ref<SceneObject> present;
    bool quitting = false;
};

/// One clip, or a sequence of several played in turn.
AnimationConfig Clips(std::initializer_list<const char*> names, int weight = 1) {
    AnimationConfig config;
    config.weight = weight;
    if (names.size() == 1) {
        config.clip = People::Clip(*names.begin());
    } else {
        for (const char* name : names) config.clipSequence.push_back(People::Clip(name));
    }
    return config;
}

/// Someone of the club who takes no side in a fight: there is nowhere for a fighter to flee to in here.
Ref<HumanoidNPC> Staff(const People::Looks& looks, Ref<Game::Enemy::BaseControllerNPC> brain) {
    const auto body = MakeCharacter(looks);
    body->QuietControllerType = BaseNPC::NPCControllerType::Custom;
    body->customController = brain;
    body->SetFactionEffect(false);
    return body;
}

const std::vector<Ref<HumanoidNPC>>& PoleDancers() {
    static const auto dancers = [] {
        const auto brain = SceneObject::CreateTemplate("Pole dancer's brain")
                               ->AddComponent<Kr::Scripts::StripDanceController>([](auto& made) {
                                   made.AnimatorWithController = StandingBrain()->AnimatorWithController;
                               });
        std::vector<Ref<HumanoidNPC>> made;
        for (const People::Looks& looks : People::Cast::Dancers()) {
            const auto body = Staff(looks, brain);
            body->Object().AddComponent<Kr::Scripts::StripDanceTarget>();
            body->Object().AddComponent<StripDancer>();
            made.push_back(body);
        }
        return made;
    }();
    return dancers;
}

/// Guests kept apart from the street's pedestrians, since the pool gives them back seated.
const std::vector<Ref<SceneObject>>& SeatedGuests() {
    static const auto guests = [] {
        std::vector<Ref<SceneObject>> made;
        for (const People::Looks& looks : People::Cast::Pedestrians()) {
            const auto body = MakeCharacter(looks);
            body->Object().SetName(looks.Name + " seated");
            body->SetFactionEffect(false);
            made.push_back(body->Object());
        }
        return made;
    }();
    return guests;
}

Ref<HumanoidNPC> Hostess() {
    static const auto hostess = [] {
        const auto brain =
            SceneObject::CreateTemplate("Hostess's brain")->AddComponent<Kr::Scripts::ClubModel>([](auto& made) {
                made.AnimatorWithController = StandingBrain()->AnimatorWithController;
                made.dancePG = {Clips({"Dance"}, 2), Clips({"DanceGroove"}), Clips({"Dance", "Wave", "DanceGroove"})};
                made.clipWalk = {Clips({"Walk"})};
            });
        return Staff(People::Cast::Dancers().back(), brain);
    }();
    return hostess;
}

}  // namespace

void AddPoleDancers(Ref<SceneObject> club, std::span<const Vec3> poles) {
    const auto& dancers = PoleDancers();
    for (std::size_t index = 0; index < poles.size(); ++index) {
        const Vec3 foot = poles[index];
        const auto pole = club->AddChild("Pole", foot)->AddComponent<Kr::Scripts::PoleObject>();
        pole->pointMoveTo = pole->Object().AddChild("Dancer's spot");
        pole->pointHand = pole->Object().AddChild("Hand", Vec3::Up * HandHeight);

        // She comes on from beside the pole, facing it.
        const float side = index % 2 == 0 ? -1.0f : 1.0f;
        club->AddChild("Pole dancer", foot + Vec3::Right * (side * WingDistance), Quat::FromYaw(-90 * side))
            ->AddComponent<Performer>([&](Performer& made) {
                made.Member = dancers.at(index % dancers.size());
                made.Pole = pole;
            });
    }
}

void AddClubTable(Ref<SceneObject> club, const Pose& sofa, float seatHeight) {
    const auto table = club->AddChild("Table", sofa.Position, sofa.Rotation)->AddComponent<Kr::Scripts::TableClub>();
    table->pointMove = table->Object().AddChild("Hostess's spot", Vec3::Forward * TableGap, Quat::FromYaw(180));

    const auto sofaObject = table->Object().AddChild("Sofa");
    std::vector<Kr::Scripts::SitObject> seats;
    for (const float side : {-0.5f, 0.5f}) {
        const Vec3 hips =
            Vec3::Up * (seatHeight + HipsOverSeat) + Vec3::Back * SeatDepth + Vec3::Right * (side * SeatSpacing);
        seats.push_back({.active = true,
                         .npcSit = SeatedGuests(),
                         .sitPoint = sofaObject->AddChild("Seat", hips),
                         .animations = {Clips({"Sit"}), Clips({"SitTalk"}, 3), Clips({"SitDrink"}, 2)}});
    }
    table->ChairObjects = {sofaObject->AddComponent<Kr::Scripts::ChairObject>(
        [&](Kr::Scripts::ChairObject& made) { made.sitObjects = std::move(seats); })};
}

void AddHostess(Ref<SceneObject> club, Vec3 start) {
    club->AddChild("Hostess", start)->AddComponent<Performer>([](Performer& made) { made.Member = Hostess(); });
}

}  // namespace Content
