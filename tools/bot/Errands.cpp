#include "bot/Errands.h"

#include "content/city/Places.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/npc/body/BaseNPC.h"
#include "game/vehicles/body/DrivableVehicle.h"

namespace Bot {

using namespace Engine;
using namespace Content;
using Game::Vehicle::DrivableVehicle;
using Tools::HeroPilot;

namespace {

/// Junctions, as column and row: from the first home through downtown, past the airfield and the park, and back.
constexpr std::pair<int, int> Route[] = {{6, 3}, {6, 7}, {9, 7}, {9, 8}, {3, 8},
                                         {3, 4}, {1, 4}, {1, 0}, {4, 0}, {4, 3}};

/// All that a player may press, but for the debug keys and the screenshot key, which needs a picture drawn.
constexpr std::array Keys{Key::Space, Key::LeftShift, Key::LeftControl, Key::F,         Key::R,      Key::Q,
                          Key::E,     Key::T,         Key::X,           Key::Z,         Key::G,      Key::M,
                          Key::B,     Key::L,         Key::U,           Key::J,         Key::Y,      Key::N,
                          Key::K,     Key::P,         Key::O,           Key::Minus,     Key::Equals, Key::Tab,
                          Key::Enter, Key::Escape,    Key::MouseLeft,   Key::MouseRight};

template <class T, class Test>
Ref<T> Nearest(Test accepts) {
    Ref<T> nearest;
    float shortest = Math::Infinity;
    for (const Ref<T>& thing : FindAllInScenes<T>()) {
        const float distance = Vec3::Distance(thing->Object().Position(), HeroPilot::Position());
        if (distance < shortest && accepts(*thing)) {
            nearest = thing;
            shortest = distance;
        }
    }
    return nearest;
}

Ref<DrivableVehicle> NearestFreeVehicle() {
    return Nearest<DrivableVehicle>([](DrivableVehicle& found) { return found.IsAbleToEnter() && found.Speed() < 1; });
}

}  // namespace

void Errands::Try(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::runtime_error&) {
        LetGo();
    }
    run.PassFrames();
}

void Errands::LetGo() {
    for (const Key key : Keys) run.Release(key);
    for (const Key key : {Key::W, Key::A, Key::S, Key::D}) run.Release(key);
}

void Errands::ClosePanels() {
    for (int taps = 0; taps < 20 && BotRun::IsPanelOpen(); ++taps) TapAnything();
}

void Errands::Fight() {
    const auto target = Nearest<Game::Enemy::BaseNPC>([](auto&) { return true; });
    for (int burst = 0; burst < 4 && target && target->Object().IsActiveInScene(); ++burst) {
        hero.AimAt(target->Object().Position() + Vec3::Up * 1.2f);
        hero.Use(HeroPilot::Control::Fire, 0.5f);
    }
}

void Errands::TakeVehicle() {
    if (const auto vehicle = NearestFreeVehicle()) hero.Enter(vehicle);
}

void Errands::WalkRoundToVehicle() {
    const auto vehicle = NearestFreeVehicle();
    if (!vehicle) return;
    WalkRound(vehicle->Object().Position(), 4);
    hero.Enter(vehicle);
}

void Errands::WalkRound(Vec3 goal, float tolerance) {
    // Each leg is given the time that a walk would take; he runs, so it is ample.
    const auto walk = [&](Vec3 point, float within) {
        constexpr float MetresPerSecond = 2;
        hero.WalkTo(point, within, 5 + Vec3::Distance(HeroPilot::Position(), point) / MetresPerSecond);
    };
    NavPath path;
    if (Navigation::FindPath(HeroPilot::Position(), goal, path)) {
        // The first corner is where he stands, and the last the goal or as near to it as the ground goes.
        for (std::size_t corner = 1; corner + 1 < path.Corners.size(); ++corner) walk(path.Corners[corner], 0.5f);
    }
    walk(goal, tolerance);
}

void Errands::DriveOn() {
    constexpr float Speed = 60;
    const auto [column, row] = Route[nextCorner % std::size(Route)];
    driver.DriveTo({CityPlan::RoadX(column), 0, CityPlan::RoadZ(row)}, Speed);
    ++nextCorner;
}

void Errands::Tour() {
    // A panel that opens during one step, as the day's bonus does soon after the start, pauses the game; the next
    // step would wait out its whole time limit behind it.
    const auto step = [&](const std::function<void()>& errand) {
        Try([&] {
            ClosePanels();
            errand();
        });
    };
    for (;;) {
        nextCorner = 0;
        // After a fall he may be anywhere, in an alley or behind a block: the way back goes round the buildings.
        step([&] { WalkRound(Places::Landmarks().front().Forecourt(9, 8).Position, 1); });
        step([&] { hero.Use(HeroPilot::Control::NextWeapon); });
        step([&] { Fight(); });
        step([&] { WalkRoundToVehicle(); });
        // The drive goes straight for each corner, and a car that has left the road may find a building in the way
        // every time: he gets out and walks back.
        for (bool drove = true; drove && nextCorner < std::size(Route) && HeroPilot::IsDriving();) {
            drove = false;
            step([&] {
                DriveOn();
                drove = true;
            });
        }
        if (!HeroPilot::IsDriving()) continue;
        step([&] {
            driver.Stop();
            hero.Leave();
        });
    }
}

void Errands::Wander() {
    const Vec2 direction{dice.Range(-1.0f, 1.0f), dice.Range(-0.4f, 1.0f)};
    hero.Steer(direction.Normalized());
    run.MoveMouse({dice.Range(-300.0f, 300.0f), dice.Range(-60.0f, 60.0f)}, dice.Range(0.3f, 3.0f));
    if (dice.Value() < 0.5f) hero.Steer({});
}

void Errands::PressAnyKey() {
    run.Press(dice.Pick(Keys), dice.Range(0.02f, 1.2f));
}

void Errands::TapAnything() {
    const auto anywhere = [&] { return Vec2::Scale(Screen::Size(), {dice.Value(), dice.Value()}); };
    const auto controls = BotRun::ReachableControls();
    if (controls.empty() || dice.Value() < 0.15f) {
        const Vec2 from = anywhere();
        run.Drag(from, anywhere());
    } else {
        run.TapAt(BotRun::MiddleOf(dice.Pick(controls)));
    }
    run.Pass(dice.Range(0.02f, 0.5f));
}

/// On foot he would never see most of the city.
void Errands::GoElsewhere() {
    if (!HeroPilot::IsOnHisFeet() || BotRun::IsPanelOpen()) return;
    std::vector<Vec3> places{Places::MarketSquare(),
                             Places::HarbourSquare(),
                             Places::EastSquare(),
                             Places::YardCentre(),
                             Places::Slipways().front().Position,
                             Places::Helipad().Position + Vec3::Right * 12};
    for (int stand = 0; stand < 5; ++stand) places.push_back(Places::Apron(stand).Position + Vec3::Back * 12);
    for (const Places::Landmark& landmark : Places::Landmarks()) places.push_back(landmark.Forecourt(5).Position);
    const Vec3 place = dice.Pick(places);
    hero.Place(place, dice.Range(0.0f, 360.0f));
}

void Errands::Monkey() {
    const std::pair<float, void (Errands::*)()> habits[] = {
        {0.32f, &Errands::Wander}, {0.28f, &Errands::PressAnyKey}, {0.24f, &Errands::TapAnything},
        {0.08f, &Errands::Fight},  {0.05f, &Errands::TakeVehicle}, {1, &Errands::GoElsewhere},
    };
    for (;;) {
        float draw = dice.Value();
        const auto habit =
            std::ranges::find_if(habits, [&draw](const auto& entry) { return (draw -= entry.first) <= 0; });
        const bool attendsToPanel = BotRun::IsPanelOpen() && dice.Value() < 0.9f;
        Try([&] { attendsToPanel ? TapAnything() : (this->*habit->second)(); });
    }
}

void Errands::BuyThings() {
    constexpr int Looks = 12;
    run.Tap("Shop");
    run.Pass(0.5f);
    for (int look = 0; look < Looks; ++look) {
        if (BotRun::FindWidget("Buy") && dice.Value() < 0.4f) {
            run.Tap("Buy");
            run.Pass(0.4f);
        } else {
            TapAnything();
        }
    }
    run.Tap("Back");
}

void Errands::Shopping() {
    constexpr int StepsOfPlay = 10;
    for (;;) {
        Try([&] { ClosePanels(); });
        Try([&] { BuyThings(); });
        for (int step = 0; step < StepsOfPlay; ++step) {
            Try([&] { dice.Value() < 0.7f ? Wander() : Fight(); });
        }
    }
}

}  // namespace Bot
