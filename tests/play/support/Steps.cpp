#include "play/support/Steps.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "content/world/WorldLayers.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Rectangle.h"
#include "game/quests/actions/Kr_SetStarOverride.h"
#include "game/ui/minimap/MiniMap.h"
#include "play/support/MissionSteps.h"

namespace Testing {

using namespace Engine;

void GetIn(Tools::HeroPilot& hero, Ref<Game::Vehicle::DrivableVehicle> vehicle) {
    hero.Place(vehicle->Object().PointToWorld({-3, 0, 0}), vehicle->Object().Euler().y + 90);
    hero.Enter(vehicle);
}

void FixStars(int count) {
    Kr::Scripts::Kr_SetStarOverride action;
    action.star = count;
    action.Execute();
}

namespace {

constexpr Vec3 Chest{0, 1.1f, 0};
constexpr Vec3 Eye{0, 1.5f, 0};

/// Room for the hero to stand, clear of vehicles and scenery, on the ground.
bool HasRoom(Vec3 spot) {
    constexpr Vec3 Half{0.4f, 0.8f, 0.4f};
    return !Physics::AnyInBox(spot + Vec3::Up * 1.0f, Half, {}, Content::Mask::Ground, Triggers::Ignore) &&
           Physics::Raycast({spot + Vec3::Up, Vec3::Down}, 2, Content::Mask::Ground, Triggers::Ignore).has_value();
}

}  // namespace

bool IsCovered(Vec3 standing, Vec3 body) {
    return Physics::Linecast(standing + Eye, body + Chest, Content::Mask::Ground, Triggers::Ignore).has_value();
}

std::optional<Vec3> ClearShotAt(const SceneObject& body, Vec3 way, float stand) {
    const Vec3 target = body.Position();
    const Vec3 ahead = way.Flat().Normalized() * stand;
    for (int turn = 0; turn < 8; ++turn) {
        const Vec3 spot = target + Quat::FromYaw(45.0f * static_cast<float>(turn)) * ahead;
        if (!IsCovered(spot, target) && HasRoom(spot)) return spot;
    }
    return std::nullopt;
}

void KillHero() {
    const auto hero = Tools::HeroPilot::Hero();
    for (int hit = 0; hit < 10 && !hero->IsDead(); ++hit)
        hero->OnHit(Game::Character::CharacterController::DamageType::Instant, nullptr, 10000, {}, {});
}

namespace {

/// Walks there in stretches for as long as each brings him nearer, so that he does not push at a bin or a car's side
/// for half a minute. False when a stretch brought him less than a metre nearer. `onTheWay` runs before each stretch,
/// and when it fails the test, he stops where he is.
bool WalkWhileGettingNearer(Tools::HeroPilot& hero, Vec3 goal, float tolerance, const std::function<void()>& onTheWay) {
    constexpr float Stretch = 3;       // Seconds.
    constexpr float LeastGain = 1.0f;  // Metres a stretch.
    const auto left = [&] { return (goal - Tools::HeroPilot::Position()).Flat().Length(); };
    for (float before = left();;) {
        if (onTheWay) {
            onTheWay();
            if (testing::Test::HasFatalFailure()) return true;
            // What he saw to may have taken him elsewhere.
            before = left();
        }
        try {
            hero.WalkTo(goal, tolerance, Stretch);
            return true;
        } catch (const std::runtime_error&) {
            const float now = left();
            if (now > before - LeastGain) return false;
            before = now;
        }
    }
}

}  // namespace

void WalkRoundTo(Tools::HeroPilot& hero, Vec3 goal, float tolerance, const std::function<void(int)>& whenStuck,
                 const std::function<void()>& onTheWay) {
    using Tools::HeroPilot;
    for (int attempt = 0;; ++attempt) {
        if (WalkWhileGettingNearer(hero, goal, tolerance, onTheWay) || testing::Test::HasFatalFailure()) return;
        if (whenStuck) whenStuck(attempt);
        if (attempt == 4) {
            throw std::runtime_error(
                fmt::format("The hero is stuck {:.1f} m from his goal", Vec3::Distance(goal, HeroPilot::Position())));
        }
        if (attempt == 0) {
            // Over it, as over a car's bonnet.
            hero.Face(goal);
            hero.Steer(Vec2::Up);
            hero.Use(HeroPilot::Control::Jump, 0.1f);
            hero.Steer({});
            continue;
        }
        const Vec3 ahead = (goal - HeroPilot::Position()).Flat().Normalized();
        // Enough to one side and then the other to get round a car's length.
        const Vec3 aside = Quat::FromYaw(attempt < 3 ? 90.0f : -90.0f) * ahead;
        try {
            hero.WalkTo(HeroPilot::Position() + aside * (attempt == 3 ? 6.0f : 3.0f) - ahead * 0.5f, 0.8f, 5);
        } catch (const std::runtime_error&) {
            // Blocked that way too: the next try starts from where he stands.
        }
    }
}

Ref<Game::Vehicle::DrivableVehicle> NearestVehicle() {
    return Nearest(FindAllInScenes<Game::Vehicle::DrivableVehicle>());
}

void OpenShopTab(Tools::Pilot& pilot, const std::vector<std::string>& tabs) {
    std::vector<std::string> taps{"Shop"};
    taps.insert(taps.end(), tabs.begin(), tabs.end());
    pilot.TapEach(taps);
}

void FindOnTheShelves(Tools::Pilot& pilot, const std::string& goods, bool back) {
    const Vec2 along = pilot.PointOf("Shelves");
    const Vec2 step(Screen::Size().x / 8 * (back ? 1.0f : -1.0f), 0);
    for (int drag = 0; drag < 12 && !pilot.FindWidget(goods); ++drag) {
        pilot.Drag(along, along + step, 0.5f);
        pilot.Pass(1);
    }
}

void TapOnOverheadMap(Tools::Pilot& pilot, Vec3 place) {
    const Rect area = pilot.FindWidget("Overhead map")->GetComponent<Gui::Rectangle>()->ScreenRect();
    const Vec3 seen = Game::MiniMap::MiniMap::Instance()->MiniMapCamera->WorldToViewport(place);
    pilot.TapAt(Gui::PointIn(area, {seen.x, seen.y}));
    pilot.Pass(0.5f);
}

}  // namespace Testing
