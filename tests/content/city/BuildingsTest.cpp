#include "content/city/Buildings.h"
#include "content/city/CityPlan.h"
#include "content/city/Districts.h"
#include "content/kit/Palette.h"
#include "content/world/WorldLayers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

#include <functional>
#include <map>

using namespace Engine;
using namespace Content;

namespace {

constexpr float Step = 1.0f / 30;  // The game's physics step.
constexpr float Speed = 55;        // Metres per second, a small plane near its top speed.

/// The small plane's hull, flown level.
constexpr Vec3 Hull{1.2f, 1.1f, 6};

struct Kind {
    const char* Name;
    std::function<void(SceneryPatch&)> Build;
};

class Buildings : public Testing::EngineTest {
protected:
    Buildings() { InstallLayers(); }

    /// One building alone on a slab of ground, and its solids.
    static std::vector<Ref<BoxCollider>> Raise(const Kind& kind, Ref<SceneObject> lot) {
        SceneryPatch patch(lot, kind.Name, {});
        patch.Solid(Layer::Terrain, Vec3::Down * 2, {200, 2, 200});
        kind.Build(patch);
        patch.Finish();
        std::vector<Ref<BoxCollider>> solids;
        for (const auto& box : lot->GetComponentsInChildren<BoxCollider>()) {
            if (!box->IsTrigger() && box->Object().Layer() == Layer::Building) solids.push_back(box);
        }
        return solids;
    }

    /// Whether a hull flown level along `heading`, through `middle`, at the solids from `gap` short of them, gets its
    /// own middle inside.
    static bool GetsIn(const std::vector<Ref<BoxCollider>>& solids, Vec3 middle, Vec3 heading, float height,
                       float gap) {
        float face = -1e9f;
        for (const auto& box : solids) {
            const Bounds bounds = box->WorldBounds();
            face =
                std::max(face, Vec3::Dot(bounds.Center - middle, -heading) + bounds.Size.x / 2 * std::abs(heading.x) +
                                   bounds.Size.z / 2 * std::abs(heading.z));
        }
        const auto hull = SceneObject::Create("Hull");
        hull->SetLayer(Layer::BigDynamic);
        const Vec3 nose = middle - heading * (face + gap);
        hull->SetPose(nose.WithY(height) - heading * (Hull.z / 2), Quat::LookRotation(heading));
        hull->AddComponent<BoxCollider>()->SetSize(Hull);
        const auto body = hull->AddComponent<RigidBody>();
        body->SetMass(1200);
        body->SetUsesGravity(false);
        body->SetVelocity(heading * Speed);
        bool inside = false;
        for (int step = 0; step < 45 && !inside; ++step) {
            body->AddForce(heading * 20, ForceMode::Acceleration);
            Physics::Step(Step);
            // Counted once it is in at the height that it flew at: pushed up, it would be climbing over the top.
            const Vec3 centre = hull->Position();
            for (const auto& box : solids) {
                inside = inside || (box->WorldBounds().Contains(centre) && std::abs(centre.y - height) < 0.3f);
            }
        }
        DestroyNow(hull);
        return inside;
    }
};

// Where one box of a building stands on another, a hull that sinks into the upper one at the joint is pushed out the
// shallowest way, into the lower one, which pushes it back up: nothing stops it, and it flies on through the building.
TEST_F(Buildings, AFastHullFlownIntoABuildingWhereItsPartsMeetIsStoppedByIt) {
    using namespace Content::Buildings;
    const Kind kinds[] = {
        {"tower",
         [](SceneryPatch& patch) {
             Tower(patch, {24, 20}, 12);
         }},
        {"shop house",
         [](SceneryPatch& patch) {
             ShopHouse(patch, {16, 14}, 4, true);
         }},
        {"cottage",
         [](SceneryPatch& patch) {
             Cottage(patch, {12, 10});
         }},
        {"warehouse",
         [](SceneryPatch& patch) {
             Warehouse(patch, {40, 24}, Palette::Olive, "STORE");
         }},
    };
    constexpr int Offsets = 6;  // Where the last step before the building ends, across one step's travel.
    for (const Kind& kind : kinds) {
        const auto lot = SceneObject::Create("Lot");
        const auto solids = Raise(kind, lot);
        // Up to the highest part that is longer than the hull: a shorter one, it may cross.
        float top = 0;
        for (const auto& box : solids) {
            const Bounds bounds = box->WorldBounds();
            if (std::min(bounds.Size.x, bounds.Size.z) > Hull.z) top = std::max(top, bounds.Max().y);
        }
        // At every height clear of the ground, so as to meet each joint however the building is put together.
        for (float height = 2; height < top - Hull.y / 2; height += 0.3f) {
            for (const Vec3 heading : {Vec3::Back, Vec3::Forward, Vec3::Left, Vec3::Right}) {
                for (int offset = 0; offset < Offsets; ++offset) {
                    const float gap = 3 + Speed * Step * static_cast<float>(offset) / Offsets;
                    // It may sink into a wall for a step, but its middle never follows.
                    EXPECT_FALSE(GetsIn(solids, {}, heading, height, gap))
                        << kind.Name << ", at " << height << " m heading " << heading.x << ", " << heading.z << ", "
                        << gap << " m off";
                }
            }
        }
        DestroyNow(lot);
    }
}

TEST_F(Buildings, AFastHullFlownIntoAStackOfContainersWhereTheyMeetIsStoppedByIt) {
    using namespace CityPlan;
    const auto yard = std::ranges::find(Blocks(), District::Yard, &Block::Kind);
    ASSERT_NE(yard, Blocks().end());
    const auto lot = SceneObject::Create("Lot");
    SceneryPatch patch(lot, "Yard", OnLand(yard->Outline.Center()));
    Districts::Fill(patch, *yard);
    patch.Finish();
    // The containers, each stack by the middle of its foot.
    std::map<std::pair<int, int>, std::vector<Ref<BoxCollider>>> stacks;
    for (const auto& box : lot->GetComponentsInChildren<BoxCollider>()) {
        const Bounds bounds = box->WorldBounds();
        const float narrow = std::min(bounds.Size.x, bounds.Size.z);
        if (box->IsTrigger() || box->Object().Layer() != Layer::Building || std::abs(narrow - 2.5f) > 0.01f) continue;
        stacks[{Math::RoundToInt(bounds.Center.x), Math::RoundToInt(bounds.Center.z)}].push_back(box);
    }
    int flights = 0;
    constexpr int Offsets = 6;
    for (const auto& [foot, stack] : stacks) {
        const Bounds first = stack.front()->WorldBounds();
        float top = 0;
        for (const auto& box : stack) top = std::max(top, box->WorldBounds().Max().y);
        // Along its length, from either end.
        const Vec3 along = first.Size.x > first.Size.z ? Vec3::Right : Vec3::Forward;
        for (const Vec3 heading : {along, -along}) {
            for (float height = 2; height < top - Hull.y / 2; height += 0.3f) {
                for (int offset = 0; offset < Offsets; ++offset) {
                    const float gap = 3 + Speed * Step * static_cast<float>(offset) / Offsets;
                    // Only where nothing else stands in its way.
                    const Vec3 lengthwise = Vec3::Scale(along, along);
                    const float end = Vec3::Dot(first.Size, lengthwise) / 2;
                    const float reach = gap + Hull.z;
                    const Vec3 runUp = first.Center.WithY(height) - heading * (end + reach / 2);
                    const Vec3 room = lengthwise * (reach / 2 - 0.2f) + (Vec3::One - lengthwise) * 0.8f;
                    if (Physics::AnyInBox(runUp, room, {}, LayerMask::All(), Triggers::Ignore)) continue;
                    ++flights;
                    EXPECT_FALSE(GetsIn(stack, first.Center.Flat(), heading, height, gap))
                        << "the stack at " << foot.first << ", " << foot.second << ", at " << height << " m heading "
                        << heading.x << ", " << heading.z << ", " << gap << " m off";
                }
            }
        }
    }
    EXPECT_GT(flights, 100);
}

}  // namespace
