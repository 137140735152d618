/*
 * Answers by model which template, preview and icon a vehicle has, all resting on one table that
 * pairs a model with its builder and its handling. An icon is drawn from the preview, and the
 * preview from the meshes of the built vehicle, so asking for an icon can run the whole chain down
 * to the builder. The two police machines have builders of their own outside the table, which also
 * keeps them out of the list of models.
 */
#include "content/vehicles/Vehicles.h"

#include "content/combat/Remembered.h"
#include "content/kit/Materials.h"
#include "content/kit/Models.h"
#include "content/kit/Palette.h"
#include "content/vehicles/Chassis.h"
#include "content/vehicles/Tank.h"
#include "content/vehicles/bikes/Bikes.h"
#include "content/vehicles/cars/Cars.h"
#include "content/vehicles/flyers/Flyers.h"
#include "content/vehicles/mechs/Mechs.h"
#include "engine/core/Containers.h"
#include "engine/core/EnumNames.h"

namespace Content::Vehicles {

using namespace Engine;

namespace {

using Builder = Ref<DrivableVehicle> (*)(VehicleList);

struct Kind {
    // Takes the model because one builder can serve several: seven rows of the table share
    // MakeCar.
    Builder Build = nullptr;
    Handling Handles = Handling::Road;
};

const OrderedMap<VehicleList, Kind>& Kinds() {
    using enum VehicleList;
    using enum Handling;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A new model needs a row here before Prefab can build it or Models can list it.
    static const OrderedMap<VehicleList, Kind> kinds = {
        {Sedan, {MakeCar, Road}},                  //
        {Hatchback, {MakeCar, Road}},              //
        {SportsCar, {MakeCar, Road}},              //
        {Van, {MakeCar, Road}},                    //
        {Taxi, {MakeCar, Road}},                   //
        {Truck, {MakeCar, Road}},                  //
        {PoliceCar, {MakeCar, Road}},              //
        {Motorbike, {MakeCruiser, TwoWheels}},     //
        {SportBike, {MakeSportBike, TwoWheels}},   //
        {Bicycle, {MakeBicycle, TwoWheels}},       //
        {Tank, {MakeTank, Road}},                  //
        {Helicopter, {MakeHelicopter, Rotor}},     //
        {VehicleList::Plane, {MakePlane, Wings}},  //
        {Jet, {MakeJet, Wings}},                   //
        {WalkerMech, {MakeWalkerMech, Legs}},      //
        {SpiderMech, {MakeSpiderMech, Legs}},      //
    };
    return kinds;
}

}  // namespace

Ref<DrivableVehicle> Prefab(VehicleList model) {
    return Remembered(model, [model] { return Kinds().at(model).Build(model); });
}

std::vector<VehicleList> Models(std::initializer_list<Handling> handlings) {
    std::vector<VehicleList> models;
    for (const auto& [model, kind] : Kinds()) {
        // {Rotor, Wings} gives the helicopter, the plane and the jet; an empty list lets every row
        // through.
        if (handlings.size() == 0 || std::ranges::find(handlings, kind.Handles) != handlings.end())
            models.push_back(model);
    }
    return models;
}

Ref<DrivableVehicle> PoliceHelicopter() {
    // The builder runs on the first call alone; later calls hand out the same template.
    static const Ref<DrivableVehicle> helicopter = MakePoliceHelicopter();
    return helicopter;
}

Ref<DrivableVehicle> PoliceTank() {
    static const Ref<DrivableVehicle> tank = MakePoliceTank();
    return tank;
}

Ref<SceneObject> Preview(VehicleList model) {
    return Remembered(model, [model] {
        const auto root = SceneObject::CreateTemplate(EnumName(model) + "Preview");
        for (const auto& mesh : ShownMeshes(Prefab(model)->Object())) CopyMesh(mesh, root);
        return root;
    });
}

Ref<Sprite> Icon(VehicleList model) {
    return Remembered(model, [model] { return ModelIcon(EnumName(model), Preview(model)); });
}

const std::vector<Paint>& Paints() {
    static const std::vector<Paint> paints = [] {
        std::vector<Paint> list = {{"Red", Palette::Red},        {"Blue", Palette::Blue},  {"White", Palette::White},
                                   {"Black", Palette::Charcoal}, {"Teal", Palette::Teal},  {"Orange", Palette::Orange},
                                   {"Silver", Palette::Silver},  {"Green", Palette::Green}};
        // Goes by reference, so that the material lands in the list itself and not in a copy.
        for (Paint& paint : list) paint.Material = Materials::VehiclePaint(paint.Name, paint.Tint);
        return list;
    }();
    return paints;
}

}  // namespace Content::Vehicles
