#include "content/vehicles/flyers/Fuselage.h"

namespace Content::Vehicles {

void AddFuselage(MeshBuilder& mesh, const std::vector<Rib>& ribs) {
    // A loft stands upright, so it is laid on its nose.
    std::vector<MeshBuilder::Section> sections;
    for (const Rib& rib : ribs) sections.push_back({{0, rib.Along, -rib.Height}, rib.Size});
    mesh.Push({}, {90, 0, 0}).Loft(sections).Pop();
}

}  // namespace Content::Vehicles
