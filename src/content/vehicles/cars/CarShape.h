#pragma once

#include "content/vehicles/Meshes.h"

namespace Content::Vehicles {

/// The lines of a car, in metres. Its middle is at z = 0.
struct CarShape {
    /// Where the windows stand on the body, and where they meet the roof, from the back to the front.
    struct Cabin {
        float Rear, RoofRear, RoofFront, Front;
    };

    float Length, Width;
    float Nose, Belt, Tail, Roof;  ///< Heights; the belt is the lower edge of the windows.
    Cabin Windows;
    float WheelRadius, FrontAxle, RearAxle;
    /// Adds what only this model has.
    void (*Trim)(MeshBuilder& mesh, const CarShape& shape) = nullptr;

    float Sill() const { return WheelRadius * 0.75f; }
    float DoorFront() const;
    float DoorRear() const;
    Engine::Vec3 DriverSeat() const;
    Engine::Vec3 RightHinge() const { return {Width / 2, 0, DoorFront()}; }
};

/// With its doors shut, or with openings for `DoorMesh`.
Engine::Ref<Engine::Mesh> CarMesh(const CarShape& shape, bool withDoors);
/// The right door, about its hinge.
Engine::Ref<Engine::Mesh> DoorMesh(const CarShape& shape);
Engine::Ref<Engine::Mesh> BrakeLightMesh(const CarShape& shape);

void AddSportsTrim(MeshBuilder& mesh, const CarShape& shape);
void AddHatchbackTrim(MeshBuilder& mesh, const CarShape& shape);
void AddVanTrim(MeshBuilder& mesh, const CarShape& shape);
void AddTruckTrim(MeshBuilder& mesh, const CarShape& shape);
void AddTaxiTrim(MeshBuilder& mesh, const CarShape& shape);
void AddPoliceTrim(MeshBuilder& mesh, const CarShape& shape);
/// The middle of the police car's lamp on that side.
Engine::Vec3 BeaconAt(const CarShape& shape, float side);

}  // namespace Content::Vehicles
