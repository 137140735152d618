/*
 * Models the city's buildings by adding coloured panels, boxes and colliders to a SceneryPatch
 * about its current placement. A building goes up from the ground: walls first, then storeys whose
 * roof height is handed on to the next part, then a roof or clutter. EachWall turns the frame so
 * that wall code can work flat, with x along the wall, y up and z outwards. Where looks vary, they
 * come from the patch's Dice, so a draw added, removed or moved changes what is drawn after it.
 */
#include "content/city/Buildings.h"

#include "content/kit/Palette.h"
#include "content/world/WorldLayers.h"

namespace Content::Buildings {

using namespace Engine;

namespace {

constexpr float GroundFloor = 4.2f;  ///< Metres high.
constexpr float Storey = 3.3f;

constexpr std::array ShopNames{"BAKERY",  "BOOKS",  "CAFE",     "NOODLES", "FLOWERS", "RECORDS", "PHARMACY", "DINER",
                               "TAILOR",  "GROCER", "LAUNDRY",  "PIZZA",   "BARBER",  "TOYS",    "HARDWARE", "HOTEL",
                               "GALLERY", "CYCLES", "TEA ROOM", "SHOES",   "ARCADE",  "DELI",    "GYM",      "RADIOS"};
constexpr std::array ShopColors{Palette::Red,  Palette::Orange, Palette::Green, Palette::Teal,
                                Palette::Blue, Palette::Navy,   Palette::Purple};
constexpr std::array GlassTones{Palette::Window, Color::Hex(0x6FB0C9), Color::Hex(0x44709F), Color::Hex(0x5FA39E)};
constexpr std::array FrameTones{Palette::White, Palette::Silver, Palette::Cream, Palette::Slate, Palette::Concrete};
constexpr std::array RoofTiles{Color::Hex(0xB5523F), Palette::Slate, Palette::Brown, Color::Hex(0x4F7385)};

/// Windows are bands of glass behind upright piers, which gives a grid for the price of its rows plus its columns.
struct Facade {
    Color Wall;
    Color Glass = Palette::Window;
    float WindowHeight = 1.7f;
    float BayWidth = 3;
    float PierWidth = 1.3f;
};

/// Calls `build(width, side)` for each of the four walls, placed at its foot and facing out. Side 0 is the front.
template <class Build>
void EachWall(SceneryPatch& patch, Vec2 plot, float height, Build build) {
    // The side walls swap the plot's measures: on a plot of 20 by 12 the front is 20 wide and 6
    // from the middle, while side 1, on the right, is 12 wide and 10 from it.
    for (int side = 0; side < 4; ++side) {
        const Quat facing = Quat::FromYaw(90.0f * static_cast<float>(side));
        const Vec2 span = side % 2 ? Vec2(plot.y, plot.x) : plot;
        patch.At({facing * Vec3(0, height, span.y / 2), facing}, [&] { build(span.x, side); });
    }
}

// `proud` is how far the strip stands out from the wall. Strips that overlap need different
// values, as faces in one plane would flicker.
void Strip(MeshBuilder& mesh, Color color, float x, float width, float bottom, float top, float proud = 0) {
    mesh.Paint(color).Panel({x, (bottom + top) / 2, proud}, {width, top - bottom}, Vec3::Forward);
}

void WindowedWall(MeshBuilder& mesh, const Facade& facade, float width, int floors) {
    const float sill = (Storey - facade.WindowHeight) / 2;
    float wallFrom = 0;
    for (int floor = 0; floor < floors; ++floor) {
        const float bottom = Storey * static_cast<float>(floor) + sill;
        // Higher windows mirror more sky.
        const Color glass = Color::Lerp(facade.Glass, Palette::Horizon, static_cast<float>(floor) * 0.018f);
        // One strip runs from the head of the last window to the sill of this one, so neighbouring
        // floors share a band. Windows 1.7 high have a sill of 0.8: glass from 0.8 to 2.5, wall to
        // 4.1, glass to 5.8.
        Strip(mesh, facade.Wall, 0, width, wallFrom, bottom);
        wallFrom = bottom + facade.WindowHeight;
        Strip(mesh, glass, 0, width, bottom, wallFrom);
    }
    const float top = Storey * static_cast<float>(floors);
    Strip(mesh, facade.Wall, 0, width, wallFrom, top);

    // A wall much narrower than BayWidth would round to no bays, and the pier positions below
    // divide by this number.
    const int bays = std::max(1, Math::RoundToInt(width / facade.BayWidth));
    // The extra 0.1 carries the outer piers 0.05 past the wall's ends, as far as piers stand out,
    // so that those of two walls meet at the corner. A wall of 12 with bays of 3 and piers of 1.3
    // has a reach of 10.8, with piers at -5.4, -2.7, 0, 2.7 and 5.4.
    const float reach = width - facade.PierWidth + 0.1f;
    for (int pier = 0; pier <= bays; ++pier) {
        const float x = reach * (static_cast<float>(pier) / static_cast<float>(bays) - 0.5f);
        Strip(mesh, facade.Wall, x, facade.PierWidth, 0, top, 0.05f);
    }
}

/// Storeys from `bottom` up, under a flat roof with a cornice. Returns the roof's height.
float Storeys(SceneryPatch& patch, const Facade& facade, Vec2 plot, float bottom, int floors) {
    constexpr float Cornice = 0.5f;
    EachWall(patch, plot, bottom, [&](float width, int) { WindowedWall(patch.Shell, facade, width, floors); });
    // The cornice adds to the height once for each call, so three storeys from 4.2 end at 4.2 +
    // 9.9 + 0.5 = 14.6. A tier stacked on top starts from this value.
    const float top = bottom + Storey * static_cast<float>(floors) + Cornice;
    patch.Shell.Paint(facade.Wall.Shaded(0.88f))
        .Box({0, top - Cornice / 2, 0}, {plot.x + 0.5f, Cornice, plot.y + 0.5f});
    patch.Shell.Paint(Palette::Roof).Panel({0, top + 0.05f, 0}, plot - Vec2::One * 0.6f, Vec3::Up);
    // The collider reaches down to the ground through the storeys below. Were it to stand on theirs, a fast body that
    // sank into it at the joint would be pushed out the shallowest way, down into the storeys below, which would push
    // it back up: nothing would stop it, and it would fly on through the building.
    patch.Building({0, bottom, 0}, {plot.x, top - bottom, plot.y}, bottom);
    return top;
}

// The clutter's centre stays within a quarter of the plot's width and depth from the middle, but
// its size does not shrink with the plot. A roll below 0.3 gives a tank, which is drawn without a
// collider.
void RoofClutter(SceneryPatch& patch, Vec2 plot, float roof) {
    const Vec3 base{patch.Dice.Range(-0.25f, 0.25f) * plot.x, roof, patch.Dice.Range(-0.25f, 0.25f) * plot.y};
    if (patch.Dice.Value() < 0.3f) {
        patch.Shell.Paint(Palette::Wood).Lathe(base, {{1.3f, 0}, {1.3f, 2.8f}, {0, 3.7f}}, 6);
    } else {
        // A plant room, whose collider reaches down to the ground as the storeys' colliders do.
        const Vec3 size{patch.Dice.Range(2.5f, 5.0f), patch.Dice.Range(1.2f, 2.6f), 3};
        patch.Shell.Paint(Palette::Silver).Block(base, size);
        patch.Solid(Layer::Building, base.WithY(0), size + Vec3::Up * roof);
    }
}

void GroundFloorWalls(SceneryPatch& patch, Vec2 plot, Color color) {
    EachWall(patch, plot, 0, [&](float width, int) { Strip(patch.Shell, color, 0, width, 0, GroundFloor); });
    patch.Building({}, {plot.x, GroundFloor, plot.y});
}

void Door(MeshBuilder& mesh, Color frame, float width) {
    Strip(mesh, frame, 0, width + 0.4f, 0, 2.8f, 0.04f);
    for (const float side : {-1.0f, 1.0f})
        Strip(mesh, Palette::DarkGlass, side * width / 4, width / 2 - 0.12f, 0.2f, 2.6f, 0.08f);
}

/// A door between display windows.
void Glazing(SceneryPatch& patch, float width, Color frame) {
    // The wall has to be wider than 6, or no glass is left. At 12 a pane is 3 wide and runs from
    // 1.8, clear of the door frame, to 4.8.
    const float pane = width / 2 - 3;
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (pane / 2 + 1.8f);
        Strip(patch.Shell, Color::Lerp(Palette::DarkGlass, Palette::Window, 0.5f), x, pane, 0.7f, 2.8f, 0.05f);
        for (const float part : {-0.5f, -0.17f, 0.17f, 0.5f})
            Strip(patch.Detail, frame, x + part * pane, 0.14f, 0.7f, 2.8f, 0.09f);
    }
    Door(patch.Detail, frame, 2);
}

void StripedAwning(MeshBuilder& mesh, float x, float width, Color color) {
    constexpr int Stripes = 7;
    for (int stripe = 0; stripe < Stripes; ++stripe) {
        const float left = x + width * (static_cast<float>(stripe) / Stripes - 0.5f);
        const float right = left + width / Stripes;
        const Vec3 a{left, 3.05f, 0}, b{right, 3.05f, 0}, c{right, 2.55f, 1.2f}, d{left, 2.55f, 1.2f};
        // The cloth has no thickness, so a second face with its corners reversed makes it visible
        // from the other side too.
        mesh.Paint(stripe % 2 ? Palette::White : color).Face({a, b, c, d}).Face({d, c, b, a});
    }
}

void ShopFront(SceneryPatch& patch, float width, bool hasName) {
    const Color color = patch.Dice.Pick(ShopColors);
    Glazing(patch, width, color.Shaded(0.8f));
    Strip(patch.Shell, color, 0, width - 1.6f, 3.1f, 4, 0.08f);
    if (hasName) patch.Sign(patch.Dice.Pick(ShopNames), {0, 3.55f, 0.14f}, 0.7f, Palette::White);
    if (patch.Dice.Value() < 0.5f) return;
    // The awning reaches 0.2 past the glass at both ends: on a front of 12 it runs from 1.6 to 5,
    // and the pane from 1.8 to 4.8.
    const float awning = width / 2 - 2.6f;
    for (const float side : {-1.0f, 1.0f}) StripedAwning(patch.Detail, side * (awning / 2 + 1.6f), awning, color);
}

/// A ridge from left to right.
void GabledRoof(SceneryPatch& patch, Vec2 plot, float eaves, float rise, Color wall, Color tiles) {
    const float half = plot.y / 2;
    patch.Shell.Paint(wall).Extrusion({{-half, eaves}, {0, eaves + rise}, {half, eaves}}, plot.x);
    const float edge = half + 0.5f;
    // The tiles overhang by 0.5 and keep the gable's slope, so their lower edge drops below the
    // eaves: by 0.35 with a rise of 2.8 over a half depth of 4.
    const float low = eaves - rise * 0.5f / half;
    patch.Shell.Paint(tiles).Extrusion({{-edge, low},
                                        {-edge, low + 0.25f},
                                        {0, eaves + rise + 0.25f},
                                        {edge, low + 0.25f},
                                        {edge, low},
                                        {0, eaves + rise}},
                                       plot.x + 0.8f);
    // Down to the ground through the walls, as the storeys' colliders reach.
    patch.Solid(Layer::Building, {}, {plot.x, eaves + rise / 2, plot.y * 0.6f});
}

}  // namespace

void Tower(SceneryPatch& patch, Vec2 plot, int floors) {
    // Values in braces are evaluated in the order written, which fixes the order of the draws;
    // arguments in parentheses would have no such order.
    const Facade facade{patch.Dice.Pick(FrameTones), patch.Dice.Pick(GlassTones), patch.Dice.Range(2.0f, 2.7f),
                        patch.Dice.Range(3.5f, 6.5f), patch.Dice.Range(0.4f, 0.9f)};
    GroundFloorWalls(patch, plot, facade.Wall.Shaded(0.8f));
    EachWall(patch, plot, 0, [&](float width, int side) {
        if (side == 0) ShopFront(patch, width, true);
        if (side != 0) Glazing(patch, width, Palette::Steel);
    });

    // `floors` counts the storeys above the ground floor and is shared out among three tiers: of
    // 12, a podium of 2 and a crown of 12 / 4 = 3 leave 7 between. It has to exceed podium and
    // crown together for that middle tier to have storeys.
    const int podium = patch.Dice.Range(1, 4);
    const int crown = floors / 4;
    float roof = Storeys(patch, facade, plot, GroundFloor, podium);
    roof = Storeys(patch, facade, plot * 0.84f, roof, floors - podium - crown);
    roof = Storeys(patch, facade, plot * patch.Dice.Range(0.5f, 0.7f), roof, crown);
    RoofClutter(patch, plot * 0.4f, roof);
    if (patch.Dice.Value() < 0.4f) patch.Shell.Paint(Palette::Silver).Cone({0, roof, 0}, {0, roof + 14, 0}, 0.4f, 0, 4);
}

void ShopHouse(SceneryPatch& patch, Vec2 plot, int floors, bool isCorner) {
    const Facade facade{patch.Dice.Pick(Palette::Facades), Palette::Window.Shaded(patch.Dice.Range(0.7f, 1.0f)),
                        patch.Dice.Range(1.5f, 1.9f), patch.Dice.Range(2.7f, 3.6f), patch.Dice.Range(1.1f, 1.6f)};
    GroundFloorWalls(patch, plot, facade.Wall.Shaded(0.86f));
    EachWall(patch, plot, 0, [&](float width, int side) {
        if (side == 0 || (side == 1 && isCorner)) ShopFront(patch, width, side == 0);
    });
    // `floors` includes the ground floor here, unlike in Tower. The storeys are built before the
    // clutter, as their result tells it where the roof is.
    RoofClutter(patch, plot, Storeys(patch, facade, plot, GroundFloor, floors - 1));
}

void Cottage(SceneryPatch& patch, Vec2 plot) {
    const Facade facade{patch.Dice.Pick(Palette::Facades), Palette::Window, 1.3f, 3.2f, 1.9f};
    const int floors = patch.Dice.Range(1, 3);
    const float eaves = Storey * static_cast<float>(floors);
    EachWall(patch, plot, 0, [&](float width, int side) {
        WindowedWall(patch.Shell, facade, width, floors);
        if (side != 0) return;
        Strip(patch.Detail, Palette::White, 0, 1.9f, 0, 2.5f, 0.08f);
        Strip(patch.Detail, patch.Dice.Pick(ShopColors), 0, 1.1f, 0, 2.2f, 0.12f);
    });
    patch.Building({}, {plot.x, eaves, plot.y});
    GabledRoof(patch, plot, eaves, 2.8f, facade.Wall, patch.Dice.Pick(RoofTiles));
    // The chimney starts at the eaves, inside the roof. At 3.8 high, against a rise of 2.8 and
    // 0.25 of tiles, it ends 0.75 above the ridge.
    patch.Shell.Paint(Palette::Brick).Block({plot.x * 0.3f, eaves, -1}, {0.9f, 3.8f, 0.9f});
}

void Warehouse(SceneryPatch& patch, Vec2 plot, Color color, const std::string& name) {
    constexpr float Eaves = 9;
    patch.Shell.Paint(color).Block({}, {plot.x, Eaves, plot.y});
    patch.Building({}, {plot.x, Eaves, plot.y});
    GabledRoof(patch, plot, Eaves, 3.5f, color, Palette::Steel);
    EachWall(patch, plot, 0, [&](float width, int side) {
        Strip(patch.Shell, Palette::Window, 0, width - 4, 7.4f, 8.3f, 0.06f);
        if (side != 0) return;
        // The gates are 8 wide and centred on the quarter points, so on a front under 16 they
        // would overlap and run past its ends.
        for (const float x : {-width / 4, width / 4}) {
            Strip(patch.Shell, Palette::Silver, x, 8, 0, 5.2f, 0.06f);
            for (float slat = 0.8f; slat < 5; slat += 0.8f)
                Strip(patch.Detail, Palette::Steel, x, 8, slat, slat + 0.1f, 0.1f);
        }
        patch.Sign(name, {0, 6.3f, 0.1f}, 1.4f, Palette::White);
    });
}

void Landmark(SceneryPatch& patch, Vec2 plot, const Places::Landmark& landmark) {
    using Places::Venue;
    const bool isNightSpot = landmark.Kind == Venue::Club || landmark.Kind == Venue::Casino;
    const bool isLow = landmark.Kind == Venue::Metro || landmark.Kind == Venue::Garage;
    const Facade facade{isNightSpot ? Color::Hex(0x4A2F63) : Palette::White,
                        isNightSpot ? landmark.Accent : Palette::Window};
    GroundFloorWalls(patch, plot, facade.Wall.Shaded(0.9f));
    Storeys(patch, facade, plot, GroundFloor, isLow ? 1 : 4);

    patch.At({{0, 0, plot.y / 2}}, [&] {
        if (landmark.Kind == Venue::Garage) {
            Strip(patch.Shell, Palette::Steel, 0, 9, 0, 3.4f, 0.06f);
        } else {
            Glazing(patch, plot.x, landmark.Accent);
        }
        patch.Shell.Paint(landmark.Accent).Box({0, 3.6f, 1.4f}, {9, 0.35f, 2.8f});
        // The board keeps the accent colour painted for the canopy. Its face is at 0.45, the dark
        // panel at 0.5 and the name at 0.56, so that each shows in front of the one before, and
        // the smaller panel leaves a rim of 0.25 in the accent colour.
        patch.Shell.Box({0, 5.4f, 0.25f}, {plot.x - 2, 2.4f, 0.4f});
        patch.Shell.Paint(Palette::Ink).Panel({0, 5.4f, 0.5f}, {plot.x - 2.5f, 1.9f}, Vec3::Forward);
        const std::string name = landmark.Kind == Venue::Metro ? "Metro · " + landmark.Name : landmark.Name;
        patch.Sign(name, {0, 5.4f, 0.56f}, 1.25f, Color::Lerp(landmark.Accent, Palette::White, 0.6f));
        if (isNightSpot) patch.Detail.Paint(Palette::Red).Panel({0, 0.02f, 3.5f}, {2.6f, 7}, Vec3::Up);
    });
}

}  // namespace Content::Buildings
