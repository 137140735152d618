// What tells one car from another.

#include "content/kit/Palette.h"
#include "content/vehicles/cars/CarShape.h"

namespace Content::Vehicles {

using namespace Engine;

namespace {

// For the saloon's roof, (-1 + 0.35) / 2 puts this at z = -0.325, so what stands on the roof
// follows the cabin and not the middle of the car.
Vec3 RoofMiddle(const CarShape& car) {
    return {0, car.Roof, (car.Windows.RoofRear + car.Windows.RoofFront) / 2};
}

/// A patch on the right side, between two places along the car.
void AddSidePatch(MeshBuilder& mesh, float x, float from, float to, float y, float height) {
    // The 2 cm lift the patch off the body, as two surfaces in one plane would flicker. `from` has
    // to be the rearward end, or the length turns negative.
    mesh.Panel({x + 0.02f, y, (from + to) / 2}, {to - from, height}, Vec3::Right);
}

}  // namespace

void AddSportsTrim(MeshBuilder& mesh, const CarShape& shape) {
    const float tail = -shape.Length / 2;
    InColor(mesh, Palette::Ink).Box({0, shape.Tail + 0.24f, tail + 0.2f}, {shape.Width - 0.15f, 0.04f, 0.34f});
    // The callback gives the coordinates of the right side for both calls, and `BothSides` mirrors
    // them, so they must not be multiplied by the side.
    mesh.BothSides([&](int) {
        // A block stands on the point it is given: from 5 cm inside the tail it rises 0.29 to the
        // middle of the wing, at `Tail` + 0.24.
        InColor(mesh, Palette::Ink).Block({0.55f, shape.Tail - 0.05f, tail + 0.24f}, {0.05f, 0.29f, 0.16f});
        AddSidePatch(mesh, shape.Width / 2, shape.RearAxle + 0.48f, shape.DoorRear() - 0.04f, 0.56f, 0.22f);
        InColor(mesh, Palette::Silver).Cylinder({0.5f, 0.27f, tail - 0.12f}, {0.5f, 0.27f, tail}, 0.06f, 6);
        InColor(mesh, Palette::White).Panel(RoofMiddle(shape) + Vec3(0.14f, 0.01f, 0), {0.16f, 0.85f}, Vec3::Up);
    });
}

void AddHatchbackTrim(MeshBuilder& mesh, const CarShape& shape) {
    const float length = shape.Windows.RoofFront - shape.Windows.RoofRear;
    InColor(mesh, Palette::White).Block(RoofMiddle(shape), {shape.Width - 0.68f, 0.02f, length - 0.15f});
    // Reaches from 22 cm behind the roof's rear edge to 2 cm in front of it, so that no gap shows
    // between the two.
    InPaint(mesh).Box({0, shape.Roof - 0.03f, shape.Windows.RoofRear - 0.1f}, {shape.Width - 0.55f, 0.04f, 0.24f});
}

void AddVanTrim(MeshBuilder& mesh, const CarShape& shape) {
    const float tail = -shape.Length / 2;
    const Bounds hold = Bounds::FromCorners({-shape.Width / 2, shape.Belt - 0.1f, tail + 0.04f},
                                            {shape.Width / 2, shape.Roof + 0.1f, shape.Windows.RoofRear + 0.05f});
    // The top is 0.1 shorter and moved 0.05 forward, which keeps the front wall upright and gives
    // the whole slope to the back.
    InPaint(mesh).TaperedBox(hold.Center, hold.Size, {hold.Size.x - 0.3f, hold.Size.z - 0.1f}, {0, 0.05f});
    mesh.BothSides([&](int) {
        InColor(mesh, Palette::DarkGlass).Box({0.36f, shape.Roof - 0.36f, tail + 0.09f}, {0.58f, 0.42f, 0.08f});
        InColor(mesh, Palette::White);
        AddSidePatch(mesh, shape.Width / 2, tail + 0.35f, shape.DoorRear() - 0.05f, shape.Belt - 0.19f, 0.1f);
        InColor(mesh, Palette::Charcoal).Block({0.6f, hold.Max().y, hold.Center.z}, {0.05f, 0.06f, hold.Size.z - 0.5f});
    });
}

void AddTruckTrim(MeshBuilder& mesh, const CarShape& shape) {
    const float tail = -shape.Length / 2;
    const float side = shape.Width / 2 + 0.06f;
    // The top at 3.1 has to agree with the truck's `Height` in `Designs`, from which the collider
    // of the hold is made.
    const Bounds hold = Bounds::FromCorners({-side, 1.2f, tail - 0.03f}, {side, 3.1f, shape.Windows.Rear - 0.12f});
    InColor(mesh, Palette::White).BevelledBox(hold.Center, hold.Size, 0.05f);
    InColor(mesh, Palette::Silver)
        .Panel(hold.Center.WithZ(hold.Min().z - 0.02f), {hold.Size.x - 0.3f, hold.Size.y - 0.25f}, Vec3::Back);
    // A centimetre further out than the silver panel, so that the strip lies over it.
    InColor(mesh, Palette::Slate)
        .Panel(hold.Center.WithZ(hold.Min().z - 0.03f), {0.05f, hold.Size.y - 0.25f}, Vec3::Back);
    InPaint(mesh).TaperedBox(RoofMiddle(shape) + Vec3::Up * 0.25f, {1.6f, 0.5f, 0.95f}, {1.5f, 0.15f}, {0, -0.4f});
    mesh.BothSides([&](int) {
        AddSidePatch(InPaint(mesh), side, hold.Min().z + 0.1f, hold.Max().z - 0.1f, 1.6f, 0.3f);
        mesh.Disc({side + 0.02f, 2.4f, hold.Center.z}, 0.45f, Vec3::Right);
        InColor(mesh, Palette::Silver).Cylinder({side - 0.2f, 0.6f, -0.7f}, {side - 0.2f, 0.6f, 0.4f}, 0.24f);
    });
}

void AddTaxiTrim(MeshBuilder& mesh, const CarShape& shape) {
    constexpr float Square = 0.075f;
    const auto addChequers = [&](Vec3 first, Vec3 along, int count, Vec3 normal) {
        for (int i = 0; i < count; ++i) {
            // Odd squares go one row up, which makes two staggered rows out of a single count.
            const Vec3 offset = along * static_cast<float>(i) + Vec3::Up * static_cast<float>(i % 2);
            InColor(mesh, Palette::Ink).Panel(first + offset * Square, {Square, Square}, normal);
        }
    };
    const Vec3 sign = RoofMiddle(shape);
    InColor(mesh, Palette::Lamp).Block(sign, {0.62f, 0.2f, 0.2f});
    for (const Vec3 facing : {Vec3::Forward, Vec3::Back}) {
        // Seven squares from -3 to 3 are centred on the sign. Its faces are 0.1 from its middle,
        // so 0.11 puts the squares just in front.
        addChequers(sign + facing * 0.11f + Vec3(-3 * Square, 0.06f, 0), Vec3::Right, 7, facing);
    }
    mesh.BothSides([&](int) {
        addChequers({shape.Width / 2 + 0.02f, 0.6f, shape.DoorRear() - Square}, Vec3::Back, 7, Vec3::Right);
    });
}

void AddPoliceTrim(MeshBuilder& mesh, const CarShape& shape) {
    const float nose = shape.Length / 2;
    const float length = shape.Windows.RoofFront - shape.Windows.RoofRear;
    InColor(mesh, Palette::White).Block(RoofMiddle(shape), {shape.Width - 0.62f, 0.02f, length - 0.1f});
    InColor(mesh, Palette::Ink).Block(RoofMiddle(shape), {1.15f, 0.07f, 0.26f});
    mesh.Box({0, 0.72f, nose + 0.14f}, {0.8f, 0.06f, 0.06f});
    mesh.BothSides([&](int side) {
        // The side chooses only the colour; the place stays that of the right lamp. Blue on the
        // right has to match the lit lamps of `AddSiren`, which cover these dull ones.
        InColor(mesh, (side > 0 ? Palette::Blue : Palette::Red).Shaded(0.8f))
            .Box(BeaconAt(shape, 1), {0.46f, 0.11f, 0.2f});
        InColor(mesh, Palette::Ink).Block({0.36f, 0.3f, nose + 0.14f}, {0.07f, 0.5f, 0.08f});
        AddSidePatch(InColor(mesh, Palette::White), shape.Width / 2, shape.RearAxle + 0.46f, shape.DoorRear() - 0.02f,
                     0.58f, 0.52f);
        InColor(mesh, Palette::Gold)
            .Disc({shape.Width / 2 + 0.03f, 0.6f, shape.DoorRear() - 0.22f}, 0.13f, Vec3::Right, 5);
    });
}

Vec3 BeaconAt(const CarShape& shape, float side) {
    // The lamp is 0.11 high, so a middle at 0.125 rests its underside on the 0.07 high base.
    return RoofMiddle(shape) + Vec3(0.3f * side, 0.125f, 0);
}

}  // namespace Content::Vehicles
