/*
 * Shapes a car's body, doors and brake lights from the measures in a CarShape. The body is a row
 * of cross-sections from tail to nose, joined by faces, with the wheel arches cut by raising the
 * floor; cabin, roof, bumpers and lamps are set onto it. The side parts are written for the right
 * half and mirrored, while the parts that cross the middle are added once. The door panel in the
 * body and the separate door leaf use the same edges, so the two cover each other.
 */
#include "content/vehicles/cars/CarShape.h"

#include "content/kit/Palette.h"
#include "content/people/Clips.h"
#include "engine/math/Curve.h"

namespace Content::Vehicles {

using namespace Engine;

namespace {

// Metres.
constexpr float Shoulder = 0.1f;     // The bevel between the side and the top.
// Both the slope of the top at nose and tail and the narrowing of the sides begin here.
constexpr float Corner = 0.3f;       // How far from each end the body starts to narrow.
constexpr float Tumblehome = 0.16f;  // How far the side windows lean in.
constexpr float ArchGap = 0.09f;
constexpr float RoofThickness = 0.06f;
constexpr float Proud = 0.012f;  // How far a panel lies off the body.
constexpr Vec2 Pillar{0.07f, 0.08f};

/// The right half of the body's cross-section, from the floor round to the top.
std::vector<Vec3> Section(const CarShape& car, float z, float bottom) {
    const float end = car.Length / 2;
    // The height of the body along z, from tail to nose. Keys must rise in z, so where the rear
    // window starts at or behind the tail's corner, as with a long cabin, its key is pushed 0.01
    // in front of that corner.
    const Curve top = Curve::Linear({{-end, car.Tail - 0.08f},
                                     {-end + Corner, car.Tail},
                                     {std::max(car.Windows.Rear, -end + Corner + 0.01f), car.Belt},
                                     {car.Windows.Front, car.Belt},
                                     {end - Corner, car.Nose + 0.09f},
                                     {end, car.Nose}});
    // The sides draw in by up to 0.12 towards each end: a car 1.8 wide has its side at 0.9 where
    // the corner starts, 0.84 halfway along it and 0.78 at the very end.
    const float side = car.Width / 2 - 0.12f * Math::InverseLerp(end - Corner, end, std::abs(z));
    // Over an arch the floor can rise close to the top. The limit keeps the shoulder at least 0.02
    // above the floor, so the side face cannot turn inside out: a floor at 0.8 forces a height of
    // at least 0.92.
    const float height = std::max(top.Evaluate(z), bottom + Shoulder + 0.02f);
    return {
        {0, bottom, z}, {side, bottom, z}, {side, height - Shoulder, z}, {side - Shoulder, height, z}, {0, height, z}};
}

std::vector<std::vector<Vec3>> Sections(const CarShape& car) {
    const float end = car.Length / 2;
    const float arch = car.WheelRadius + ArchGap;
    // The arch over the rear axle as a rising and falling floor. With a wheel radius of 0.33, arch
    // is 0.42, and the floor climbs from the sill to 0.567 and then to 0.75 above the axle.
    const Curve floor = Curve::Linear({{car.RearAxle - arch, car.Sill()},
                                       {car.RearAxle - arch * 0.85f, arch * 1.35f},
                                       {car.RearAxle - arch * 0.4f, car.WheelRadius + arch},
                                       {car.RearAxle + arch * 0.4f, car.WheelRadius + arch},
                                       {car.RearAxle + arch * 0.85f, arch * 1.35f},
                                       {car.RearAxle + arch, car.Sill()}});
    std::vector<float> stations = {-end, -end + Corner, car.Windows.Rear, car.Windows.Front, end - Corner, end};
    const float wheelbase = car.FrontAxle - car.RearAxle;
    // A section at every bend of both arches; without them the straight faces between sections
    // would cut across the curve. The front arch has the same bends, one wheelbase further on.
    for (const Curve::Key& key : floor.Keys) stations.insert(stations.end(), {key.Time, key.Time + wheelbase});
    // Needed because AddShell joins neighbours in the list, from tail to nose.
    std::ranges::sort(stations);

    std::vector<std::vector<Vec3>> sections;
    for (const float z : stations) {
        // Shifting z back by the wheelbase reads the same curve for the front axle; the higher of
        // the two is the floor.
        sections.push_back(Section(car, z, std::max(floor.Evaluate(z), floor.Evaluate(z - wheelbase))));
    }
    return sections;
}

void AddShell(MeshBuilder& mesh, const CarShape& car) {
    const auto sections = Sections(car);
    // The tail's outline is walked the other way round, so that it faces backwards while the nose
    // faces forwards.
    InPaint(mesh).Face({sections.front().rbegin(), sections.front().rend()}).Face(sections.back());
    for (std::size_t i = 1; i < sections.size(); ++i) {
        const auto& rear = sections[i - 1];
        const auto& front = sections[i];
        for (std::size_t corner = 1; corner < rear.size(); ++corner) {
            // Corner 1 is the strip along the floor, which is painted much darker than the rest.
            InPaint(mesh, corner == 1 ? 0.15f : 1)
                .Face({rear[corner - 1], rear[corner], front[corner], front[corner - 1]});
        }
    }
}

// The foot of the windows, just inside the bevelled shoulder. At a width of 1.8 it lies at x =
// 0.78, and the top edge from AtRoof at 0.62.
Vec3 AtBelt(const CarShape& car, float z) {
    return {car.Width / 2 - Shoulder - 0.02f, car.Belt, z};
}

Vec3 AtRoof(const CarShape& car, float z) {
    return {AtBelt(car, z).x - Tumblehome, car.Roof - RoofThickness, z};
}

float DoorPost(const CarShape& car) {
    // Kept from going behind the rear edge of the roof, where its upper end would have nothing to
    // hold.
    return std::max(car.DoorRear(), car.Windows.RoofRear);
}

void AddCabinSide(MeshBuilder& mesh, const CarShape& car) {
    const CarShape::Cabin& cabin = car.Windows;
    const Vec3 rear = AtBelt(car, cabin.Rear);
    const Vec3 rearTop = AtRoof(car, cabin.RoofRear);
    const Vec3 post = AtBelt(car, DoorPost(car));
    const Vec3 postTop = AtRoof(car, DoorPost(car));
    const Vec3 front = AtBelt(car, cabin.Front);
    const Vec3 frontTop = AtRoof(car, cabin.RoofFront);
    InPaint(mesh).Beam(rear, rearTop, Pillar * 1.4f).Beam(front, frontTop, Pillar);
    InColor(mesh, Palette::Ink).Beam(post, postTop, Pillar);
    InGlass(mesh).Face({rear, rearTop, postTop, post});
    // Rear and front windscreens reach only to the middle; the mirrored half completes them.
    mesh.Face({rear.WithX(0), rearTop.WithX(0), rearTop, rear})
        .Face({front, frontTop, frontTop.WithX(0), front.WithX(0)});

    // The driver sits at negative x, on the left. This side is written for the right, so x is
    // turned round, and mirroring then gives both front seats.
    const Vec3 seat = car.DriverSeat().WithX(-car.DriverSeat().x);
    InColor(mesh, Palette::Charcoal).Block(seat + Vec3(0, 0.1f, -0.27f), {0.46f, 0.45f, 0.12f});
    mesh.Block(seat + Vec3(0, 0.55f, -0.28f), {0.24f, 0.17f, 0.1f});
}

void AddRoofAndCockpit(MeshBuilder& mesh, const CarShape& car) {
    const CarShape::Cabin& cabin = car.Windows;
    const Vec2 roof{2 * AtRoof(car, 0).x + Pillar.x, cabin.RoofFront - cabin.RoofRear + Pillar.y};
    InPaint(mesh).TaperedBox({0, car.Roof - RoofThickness / 2, (cabin.RoofRear + cabin.RoofFront) / 2},
                             {roof.x, RoofThickness, roof.y}, roof - Vec2(0.16f, 0.2f));
    InColor(mesh, Palette::Ink);
    mesh.Panel({0, car.Belt + Proud, (cabin.Rear + cabin.Front) / 2}, {2 * AtBelt(car, 0).x, cabin.Front - cabin.Rear},
               Vec3::Up);
    // Centred on the driver and not on either hand, at the height and reach where his hands are
    // held.
    mesh.Torus(car.DriverSeat() + People::Seats::WheelHand.WithX(0) + Vec3(0, 0.04f, 0.05f), {0, 0.4f, -1}, 0.17f,
               0.02f, 8);
    const float floor = car.Sill() - 0.07f;
    // The same height as the top of the arches, so this dark box fills the space behind them
    // between the two sides.
    const float ceiling = 2 * car.WheelRadius + ArchGap;
    mesh.Box({0, (floor + ceiling) / 2, (car.FrontAxle + car.RearAxle) / 2},
             {car.Width - 0.6f, ceiling - floor, car.FrontAxle - car.RearAxle + car.WheelRadius});
}

// Used by the body and by BrakeLightMesh, so the lit lamps fall on the unlit ones. On a high tail
// the lamp stays at 0.95.
Vec3 TailLamp(const CarShape& car) {
    return {car.Width / 2 - 0.36f, std::min(car.Tail - 0.24f, 0.95f), -car.Length / 2};
}

constexpr Vec3 LampSize{0.42f, 0.14f, 0.05f};

void AddEnds(MeshBuilder& mesh, const CarShape& car) {
    const float end = car.Length / 2;
    const float bumper = car.Sill() + 0.09f;
    const float lamps = car.Nose - 0.14f;
    for (const float z : {-end, end}) {
        const float out = Math::Sign(z);
        // The bumper's centre lies 0.1 inside the end and it is 0.36 deep, so it stands out by
        // 0.08; the plate below, at 0.09, lies just in front of it.
        InColor(mesh, Palette::Charcoal)
            .BevelledBox({0, bumper, z - out * 0.1f}, {car.Width - 0.04f, 0.2f, 0.36f}, 0.05f);
        InColor(mesh, Palette::White).Panel({0, bumper, z + out * 0.09f}, {0.4f, 0.1f}, Vec3::Forward * out);
    }
    // Leaves 0.04 to each headlamp: its half width is Width / 2 - 0.61, and the lamps begin at
    // Width / 2 - 0.57.
    InColor(mesh, Palette::Ink).Panel({0, lamps - 0.02f, end + Proud}, {car.Width - 1.22f, 0.15f}, Vec3::Forward);
    mesh.BothSides([&](int) {
        InColor(mesh, Palette::Lamp).Box({car.Width / 2 - 0.36f, lamps, end}, LampSize);
        InColor(mesh, Color::Hex(0xA01C1C)).Box(TailLamp(car), LampSize);
    });
}

// Sets no colour of its own, so the caller must choose one first.
void AddDoorPanel(MeshBuilder& mesh, const CarShape& car, float x) {
    const float top = car.Belt - Shoulder;
    mesh.Panel({x, (car.Sill() + 0.04f + top) / 2, (car.DoorFront() + car.DoorRear()) / 2},
               {car.DoorFront() - car.DoorRear(), top - car.Sill() - 0.04f}, Vec3::Right);
}

/// The window, the mirror and the handle.
void AddDoorFittings(MeshBuilder& mesh, const CarShape& car) {
    const std::vector<Vec3> window = {AtBelt(car, DoorPost(car)), AtRoof(car, DoorPost(car)),
                                      AtRoof(car, car.Windows.RoofFront), AtBelt(car, car.Windows.Front)};
    InGlass(mesh).Face(window);
    InPaint(mesh).Box({car.Width / 2 + 0.02f, car.Belt + 0.06f, car.Windows.Front - 0.25f}, {0.2f, 0.12f, 0.08f});
    InColor(mesh, Palette::Silver)
        .Box({car.Width / 2 + 0.02f, car.Belt - 0.17f, car.DoorRear() + 0.18f}, {0.04f, 0.035f, 0.17f});
}

}  // namespace

float CarShape::DoorFront() const {
    // The door ends at the windscreen's foot or 0.04 short of the front arch, whichever is further
    // back, so it does not cut into the arch.
    return std::min(Windows.Front, FrontAxle - WheelRadius - ArchGap - 0.04f);
}

float CarShape::DoorRear() const {
    return DriverSeat().z - 0.36f;
}

Vec3 CarShape::DriverSeat() const {
    // Measured down from the roof, so that the driver's head fits under it. The door's rear edge,
    // the post and the handle follow from the seat, so a change here moves them too.
    return {-0.36f, Roof - RoofThickness - People::Seats::CarHeadroom - 0.03f, Windows.RoofFront - 0.33f};
}

Ref<Mesh> CarMesh(const CarShape& shape, bool withDoors) {
    MeshBuilder mesh;
    mesh.BothSides([&](int) {
        AddShell(mesh, shape);
        AddCabinSide(mesh, shape);
        // Chooses the colour for the panel below: paint for a closed door, or dark for the opening
        // that a separate door covers. In the second case window, mirror and handle are left to
        // DoorMesh.
        withDoors ? InPaint(mesh, 0.93f) : InColor(mesh, Palette::Ink);
        AddDoorPanel(mesh, shape, shape.Width / 2 + Proud / 2);
        if (withDoors) AddDoorFittings(mesh, shape);
    });
    AddRoofAndCockpit(mesh, shape);
    AddEnds(mesh, shape);
    // Optional, and called last and outside the mirroring, so a trim must draw both sides itself.
    if (shape.Trim) shape.Trim(mesh, shape);
    return mesh.Build("Car");
}

Ref<Mesh> DoorMesh(const CarShape& shape) {
    const float top = shape.Belt - Shoulder;
    const Vec3 low{shape.Width / 2 - 0.05f, shape.Sill() + 0.04f, shape.DoorRear()};
    // Reaches 0.018 beyond the side, past the body's panel at 0.006, so the closed door hides the
    // dark opening.
    const Bounds leaf = Bounds::FromCorners(low, {shape.Width / 2 + 1.5f * Proud, top, shape.DoorFront()});
    MeshBuilder mesh;
    // Moves the hinge to the mesh's origin, so the door swings about it when turned.
    mesh.Push(-shape.RightHinge());
    InPaint(mesh, 0.93f).Box(leaf.Center, leaf.Size);
    AddDoorFittings(mesh, shape);
    return mesh.Pop().Build("Door");
}

Ref<Mesh> BrakeLightMesh(const CarShape& shape) {
    MeshBuilder mesh;
    // Larger than the tail lamp by 0.015 on each side, so it encloses it and their faces do not
    // coincide.
    mesh.Paint(Color::Hex(0xFF3B2E)).BothSides([&](int) { mesh.Box(TailLamp(shape), LampSize + Vec3::One * 0.03f); });
    return mesh.Build("BrakeLights");
}

}  // namespace Content::Vehicles
