/*
 * Fills each block with the buildings, plants, paint and colliders of its district. Fill picks a
 * layout by the block's kind, and most layouts describe one side and let EachSide repeat it round
 * the middle. Within such a side, z runs from the block's middle out to the road and x to the
 * right, in metres. These layouts take half the inner width as the reach in both directions, or
 * use fixed figures, so they need square blocks; the airfield is not square and places its parts
 * from fixed points instead. Sizes and heights that vary are drawn from the patch's dice.
 */
#include "content/city/Districts.h"

#include "content/city/Buildings.h"
#include "content/city/Furniture.h"
#include "content/city/Places.h"
#include "content/kit/Palette.h"
#include "content/world/WorldLayers.h"

namespace Content::Districts {

using namespace Engine;
using namespace CityPlan;

namespace {

/// Paths and paint lie this far above what they cover, and each further coat as much again.
constexpr float Coat = 0.02f;
constexpr Color Path = Palette::Sand;
constexpr std::array ContainerColors{Palette::Red, Palette::Blue, Palette::Orange, Palette::Teal, Palette::Yellow};

/// Runs `build(side)` four times about the block's middle, facing each of its sides in turn.
template <class Build>
void EachSide(SceneryPatch& patch, const Block& block, Build build) {
    for (const Side side : {Side::North, Side::East, Side::South, Side::West}) {
        // The four turns cover the whole block, so a side's design should keep to its own quarter.
        // Anything that belongs in the middle must be built for one side only.
        patch.At({OnLand(block.Outline.Center()), Quat::LookRotation(Outward(side))}, [&] { build(side); });
    }
}

void Patch(SceneryPatch& patch, Vec2 centre, Vec2 size, Color color, int coats = 1) {
    // Surfaces that overlap need different coats, or they would lie at the same height and
    // flicker. Two coats put paint 0.04 m up, over paving at 0.02 m.
    patch.Pave(Rect::FromCorners(centre - size / 2, centre + size / 2), Coat * static_cast<float>(coats), color);
}

const Places::Landmark* LandmarkOn(const Block& block, Side side) {
    for (const Places::Landmark& landmark : Places::Landmarks()) {
        // Comparing addresses is enough, because BlockAt returns references into the one list that
        // Blocks keeps. It also works for any cell of a joined block.
        if (landmark.Side == side && &BlockAt(landmark.Column, landmark.Row) == &block) return &landmark;
    }
    return nullptr;
}

/// 1 in the heart of the city, falling to 0 at its edge.
float Centrality(const Block& block) {
    // Full up to 60 m from the civic square and zero at 450 m; at 255 m it is 0.5.
    return Math::InverseLerp(450, 60, Vec2::Distance(block.Outline.Center(), Places::CivicSquare().XZ()));
}

void Downtown(SceneryPatch& patch, const Block& block) {
    const float edge = block.Inner().Width / 2;
    EachSide(patch, block, [&](Side) {
        const Vec2 plot{patch.Dice.Range(22.0f, 26.5f), patch.Dice.Range(22.0f, 26.5f)};
        // At a centrality of 0.5 the dice give 5 to 13, so the tower gets 8 to 16 floors. The 3
        // added keeps the outermost towers from vanishing.
        const int floors = Math::RoundToInt(patch.Dice.Range(10.0f, 26.0f) * Centrality(block)) + 3;
        // The tower fills the corner out to both pavements. It takes at most 26.5 of the 29 m from
        // the middle, so at least 5 m stays open between neighbours.
        patch.At({{edge - plot.x / 2, 0, edge - plot.y / 2}}, [&] { Buildings::Tower(patch, plot, floors); });
    });
}

/// A ring of eight houses round a yard, with an alley beside each middle one.
void Streets(SceneryPatch& patch, const Block& block) {
    constexpr float CornerPlot = 17.5f;
    const float edge = block.Inner().Width / 2;
    // Called anew for each house, so heights differ along a street. The upper bound goes from 5 at
    // the city's edge to 8 in its heart.
    const auto floors = [&] { return patch.Dice.Range(2, 5 + Math::RoundToInt(3 * Centrality(block))); };
    EachSide(patch, block, [&](Side side) {
        const float corner = edge - CornerPlot / 2;
        patch.At({{corner, 0, corner}}, [&] { Buildings::ShopHouse(patch, Vec2::One * CornerPlot, floors(), true); });
        if (const Places::Landmark* landmark = LandmarkOn(block, side)) {
            // Corner houses leave 11.5 m free on either side of the middle, so a 21 m front fits
            // with 1 m to spare at each end. The building stands back by the depth of its
            // forecourt.
            const Vec2 plot{21, 11};
            const float setBack = Places::Landmark::ForecourtDepth;
            Patch(patch, {0, edge - setBack / 2}, {plot.x, setBack},
                  Color::Lerp(Palette::Kerb, landmark->Accent, 0.15f));
            patch.At({{0, 0, edge - setBack - plot.y / 2}}, [&] { Buildings::Landmark(patch, plot, *landmark); });
        } else {
            const Vec2 plot{19, 15};
            // Shifted by 1.7 m, the house spans -7.8 to 11.2 between corner houses that end at
            // -11.5 and 11.5. That nearly closes the right side and leaves a 3.7 m alley on the
            // left.
            patch.At({{1.7f, 0, edge - plot.y / 2}}, [&] { Buildings::ShopHouse(patch, plot, floors(), false); });
        }
    });
}

void Suburb(SceneryPatch& patch, const Block& block) {
    const float edge = block.Inner().Width / 2;
    EachSide(patch, block, [&](Side) {
        // With plots of at most 13 m, the two cottages span no more than -7.5 to 5.5 and 12 to 25,
        // which keeps them apart and within the 29 m edge.
        for (const float x : {-1.0f, 18.5f}) {
            patch.At({{x, 0, edge}}, [&] {
                const Vec2 plot{patch.Dice.Range(10.0f, 13.0f), 8.5f};
                // The plot is 8.5 m deep, so its front lies 6 m in from the pavement, just where
                // the garden path ends.
                patch.At({{0, 0, -10.25f}}, [&] { Buildings::Cottage(patch, plot); });
                Patch(patch, {0, -3}, {1.6f, 6}, Path);
                for (const float side : {-1.0f, 1.0f}) {
                    Furniture::LowWall(patch, {{side * 4.8f, 0, -0.4f}}, 7, Palette::Cream);
                    Furniture::Bush(patch, {side * 3.2f, 0, -4.8f});
                }
            });
        }
        // Cottage plots end 14.5 m from the middle, so a trunk at most 9 m out on either axis
        // stands in the shared yard behind them.
        Furniture::Tree(patch, {patch.Dice.Range(3.0f, 9.0f), 0, patch.Dice.Range(3.0f, 9.0f)},
                        patch.Dice.Range(7.0f, 10.0f));
    });
}

void CivicSquare(SceneryPatch& patch, const Block& block) {
    EachSide(patch, block, [&](Side side) {
        Patch(patch, {0, 17}, {8, 24}, Palette::Cream);
        Patch(patch, {22, 22}, {10, 10}, Palette::Grass);
        Furniture::Tree(patch, {22, 0, 22}, 9);
        Furniture::Bench(patch, {{-8, 0, 26}, Quat::FromYaw(180)});
        Furniture::Bench(patch, {{8, 0, 26}, Quat::FromYaw(180)});
        // The gate stands in the block's middle, so the other three turns must stop here or they
        // would build it again in the same place.
        if (side != Side::North) return;
        // The gate that gives the city its name.
        patch.SolidBlock(Layer::Building, Palette::Kerb, {}, {4, 1.2f, 4});
        for (const float x : {-1.3f, 1.3f})
            patch.SolidBlock(Layer::Building, Palette::White, {x, 1.2f, 0}, {0.9f, 14, 1.4f});
        patch.Shell.Paint(Palette::Gold).Box({0, 15.6f, 0}, {5, 0.9f, 1.8f}).Sphere({0, 17, 0}, 1);
    });
}

void CarPark(SceneryPatch& patch, const Block& block) {
    EachSide(patch, block, [&](Side side) {
        Furniture::Tree(patch, {27, 0, 27}, 7);
        // Laid once, as it covers the middle. The bay lines are a coat higher to show on top of
        // it.
        if (side == Side::North) Patch(patch, {}, {50, 50}, Palette::Asphalt.Shaded(1.1f));
        if (side == Side::East || side == Side::West) return;
        for (float x = -21; x <= 21; x += 3.5f) Patch(patch, {x, 21.5f}, {0.15f, 6}, Palette::RoadPaint, 2);
        for (const float x : {-14.0f, 14.0f}) Furniture::LowWall(patch, {{x, 0, 26}}, 16, Palette::Brick);
    });
}

void Fountain(SceneryPatch& patch) {
    patch.Shell.Paint(Palette::Kerb).Lathe({}, {{5, 0}, {5, 0.8f}, {4.5f, 0.8f}, {4.5f, 0.4f}}, 12);
    patch.Shell.Lathe({}, {{0.8f, 0}, {0.4f, 2}, {2, 2.6f}, {0.3f, 2.6f}, {0.2f, 3.6f}});
    patch.Shell.Paint(Palette::SkyBlue)
        .Disc({0, 0.84f, 0}, 4.5f, Vec3::Up)
        .Lathe({0, 3.4f, 0}, {{0.1f, 0}, {0.8f, 0.9f}, {0, 1.4f}}, 6);
    // Three square boxes turned by 30 degrees stand in for the round basin. Their twelve corners
    // lie about 5.1 m out, close to the 5 m rim, and their height is that of the rim.
    for (const float yaw : {0.0f, 30.0f, 60.0f}) {
        patch.At({{}, Quat::FromYaw(yaw)}, [&] { patch.Solid(Layer::Furniture, {}, {7.2f, 0.8f, 7.2f}); });
    }
}

void Park(SceneryPatch& patch, const Block& block) {
    constexpr int TreesPerQuarter = 16;
    constexpr float Lawn = 36;  // Open ground this far from the middle.
    const float edge = block.Inner().Width / 2;
    EachSide(patch, block, [&](Side side) {
        Patch(patch, {0, edge / 2}, {5, edge}, Path);
        // The count goes up only when a tree is planted, so a rejected spot is drawn again and
        // each quarter gets exactly 16, every fourth one a pine. A spot is rejected when both
        // coordinates are under 36, which keeps a square lawn open. This needs a large block: here
        // the edge is 69 and draws reach 66, but a single cell with an edge of 29 would draw no
        // more than 26 and the loop would never end.
        for (int tree = 0; tree < TreesPerQuarter;) {
            const Vec3 base{patch.Dice.Range(7.0f, edge - 3), 0, patch.Dice.Range(7.0f, edge - 3)};
            if (std::max(base.x, base.z) < Lawn) continue;
            (++tree % 4 ? Furniture::Tree : Furniture::Pine)(patch, base, patch.Dice.Range(7.0f, 12.0f));
            Furniture::Bush(patch, base + Vec3(2, 0, 1));
        }
        for (const float z : {18.0f, 38.0f, 58.0f}) {
            Furniture::Bench(patch, {{3.2f, 0, z}, Quat::FromYaw(-90)});
            Furniture::Lamp(patch, {{-3, 0, z}, Quat::FromYaw(90)});
        }
        Furniture::LowWall(patch, {{-20, 0, 24}}, 14, Palette::Brick);
        if (side != Side::North) return;
        // Two coats lift the round plaza above the four paths that meet under it.
        patch.Ground.Paint(Path).Disc({0, 2 * Coat, 0}, 12, Vec3::Up, 16);
        Fountain(patch);
    });
}

void ContainerStack(SceneryPatch& patch, Vec3 base) {
    const Vec3 size{2.5f, 2.6f, 10};
    const int levels = patch.Dice.Range(1, 4);
    for (int level = 0; level < levels; ++level) {
        const Vec3 floor = base + Vec3::Up * (size.y * static_cast<float>(level));
        const Color color = patch.Dice.Pick(ContainerColors).Shaded(0.85f);
        patch.Shell.Paint(color).Block(floor, size);
        patch.Detail.Paint(color.Shaded(0.8f));
        // Five ribs stick out 0.05 m on each side and stop 0.1 m short of the container's top and
        // bottom, so their faces never coincide with its own.
        for (float z = -4; z <= 4; z += 2)
            patch.Detail.Block(floor + Vec3(0, 0.1f, z), {size.x + 0.1f, size.y - 0.2f, 0.3f});
    }
    // One collider for the whole stack. Were each container's to stand on the one below, a fast body that sank into
    // one at the joint would be pushed out the shallowest way, into the other, which would push it back: nothing would
    // stop it, and it would slide on through the stack. And a hero who stepped off the top could land on the joint,
    // halfway down the side, and stand there on nothing.
    patch.Solid(Layer::Building, base, size.WithY(size.y * static_cast<float>(levels)), Surface::Metal);
}

void Yard(SceneryPatch& patch, const Block& block) {
    constexpr std::array Firms{"KESTREL FREIGHT", "DUNMORE STEEL", "COLD STORE 4", "TALLGATE OIL"};
    EachSide(patch, block, [&](Side side) {
        // The side's number picks both the firm and its colour, so both arrays need at least as
        // many entries as there are sides; `at` throws otherwise.
        const auto index = static_cast<std::size_t>(side);
        patch.At({{-28, 0, 54}, Quat::FromYaw(180)}, [&] {
            Buildings::Warehouse(patch, {40, 24}, ContainerColors.at(index).Shaded(0.72f), Firms.at(index));
        });
        // Six stacks, from x = 12 to 34.5. Containers are 2.5 m wide, which leaves 2 m to walk
        // between them.
        for (float x = 12; x < 36; x += 4.5f) ContainerStack(patch, {x, 0, patch.Dice.Range(44.0f, 58.0f)});
        const Vec3 tank{56, 0, 58};
        patch.Shell.Paint(Palette::White).Lathe(tank, {{6, 0}, {6, 11}, {0, 12.5f}}, 10);
        patch.Solid(Layer::Building, tank, {10, 11, 10}, Surface::Metal);
        // The four strips meet at their ends, 30 m out on both axes, and close into a 60 m square.
        Patch(patch, {0, 30}, {60, 0.3f}, Palette::Yellow);
    });
}

void Airfield(SceneryPatch& patch, const Block& block) {
    constexpr float RunwayLength = 290;
    patch.At(Places::RunwayStart(), [&] {
        // In this frame z runs along the runway, which spans -9 to 281. It lies a coat above the
        // concrete apron, and its markings a coat above that.
        Patch(patch, {0, RunwayLength / 2 - 9}, {30, RunwayLength}, Palette::Asphalt, 2);
        for (float z = 25; z < RunwayLength - 30; z += 20) Patch(patch, {0, z}, {0.8f, 10}, Palette::RoadPaint, 3);
        for (float x = -12; x <= 12; x += 3) {
            // Bars 12 m long about z = 0 and z = 272 end 3 m short of the runway's two ends.
            for (const float z : {0.0f, RunwayLength - 18}) Patch(patch, {x, z}, {1.4f, 12}, Palette::RoadPaint, 3);
        }
    });
    // From here positions count from the south-west corner of the inner land, without any turn.
    // The apron starts in that corner and ends at x = 180, before the first hangar at 190.
    patch.At({OnLand(block.Inner().Min())}, [&] {
        Patch(patch, {90, 47}, {180, 94}, Palette::Concrete);
        for (const float x : {210.0f, 260.0f}) {
            patch.At({{x, 0, 22}}, [&] { Buildings::Warehouse(patch, {40, 28}, Palette::Olive, "TALLGATE AIR"); });
        }
        const Vec3 tower{172, 0, 12};
        patch.SolidBlock(Layer::Building, Palette::White, tower, {6, 18, 6});
        patch.Shell.Paint(Palette::Window).Lathe(tower, {{0, 18}, {4.4f, 18}, {5.4f, 21}});
        patch.Shell.Paint(Palette::Red).Lathe(tower, {{0, 21}, {5.8f, 21}, {0, 23}});
    });
    patch.At(Places::Helipad(), [&] {
        patch.Ground.Paint(Palette::Yellow).Disc({0, 2 * Coat, 0}, 11, Vec3::Up, 20);
        // The smaller disc covers all but the outer 0.8 m of the yellow one, which is left as a
        // ring.
        patch.Ground.Paint(Palette::Slate).Disc({0, 3 * Coat, 0}, 10.2f, Vec3::Up, 20);
        for (const float x : {-2.5f, 2.5f}) Patch(patch, {x, 0}, {1, 8}, Palette::RoadPaint, 4);
        // The crossbar ends at x = -2 and 2, where the uprights begin. All three share a height,
        // so they must touch without overlapping.
        Patch(patch, {}, {4, 1}, Palette::RoadPaint, 4);
    });
}

}  // namespace

// The map uses these colours too, so a change here also shows there.
Color GroundColor(District district) {
    switch (district) {
        case District::Suburb:
        case District::Park:
        case District::Airfield:
        case District::Outskirts:
            return Palette::Grass;
        case District::Promenade:
            return Palette::Sand;
        case District::Yard:
            return Palette::Concrete.Shaded(0.9f);
        default:
            return Palette::Pavement.Shaded(0.92f);
    }
}

// Squares share one kind, so position decides: the block that holds the civic square gets the
// gate, any other a car park. The default covers the edge strips as well as street blocks, so pass
// only blocks for which IsEdge is false, or the strip would be given shop houses.
void Fill(SceneryPatch& patch, const Block& block) {
    switch (block.Kind) {
        case District::Downtown:
            return Downtown(patch, block);
        case District::Suburb:
            return Suburb(patch, block);
        case District::Square:
            return block.Outline.Contains(Places::CivicSquare().XZ()) ? CivicSquare(patch, block)
                                                                      : CarPark(patch, block);
        case District::Park:
            return Park(patch, block);
        case District::Yard:
            return Yard(patch, block);
        case District::Airfield:
            return Airfield(patch, block);
        default:
            return Streets(patch, block);
    }
}

}  // namespace Content::Districts
