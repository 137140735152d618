/*
 * Copies poses and box colliders from baseObject's pieces to those of newOBject. CopyModel pairs
 * the first direct children by index, then runs the two collider steps, which look through the
 * whole tree by name and can also be called alone. Pairing goes by order, so both models need
 * their pieces in the same order.
 */
#include "game/city/tools/CopyPositionObject.h"

#include "engine/physics/BoxCollider.h"

using namespace Engine;

namespace {

using Objects = std::vector<Ref<SceneObject>>;

// Inactive objects are skipped, so a collider switched off in just one model shifts the pairs
// after it.
Objects AllNamed(Ref<SceneObject> root, const std::string& name) {
    Objects found = root->Tree(Inactive::Skip);
    std::erase_if(found, [&](const auto& object) { return object->Name() != name; });
    return found;
}

void Copy(const Objects& from, const Objects& to) {
    // The target list may be longer, and its extra entries are left alone; if it is shorter, at()
    // throws after the earlier pairs have been moved.
    for (std::size_t index = 0; index < from.size(); ++index)
        to.at(index)->SetPose(from[index]->Position(), from[index]->Rotation());
}

void copyCollider(const Objects& from, const Objects& to) {
    // Runs first and throws on a short target list, so the unchecked to[index] below stays in
    // range.
    Copy(from, to);
    for (std::size_t index = 0; index < from.size(); ++index) {
        const auto original = from[index]->GetComponent<BoxCollider>();
        const auto box = to[index]->GetComponent<BoxCollider>();
        box->SetSize(original->Size());
        box->SetCenter(original->Center());
    }
}

}  // namespace

void CopyPositionObject::TranformObject_1() {
    CopyModel(4);
}

void CopyPositionObject::TranformObject_2() {
    CopyModel(3);
}

void CopyPositionObject::TranformObject_3() {
    CopyModel(2);
}

// Both models need at least childCount direct children.
void CopyPositionObject::CopyModel(int childCount) {
    ClearData();
    for (int index = 0; index < childCount; ++index) {
        listBaseObject.push_back(baseObject->Child(index));
        listNewObject.push_back(newOBject->Child(index));
    }
    // The pieces move before the colliders, because moving a parent later would carry a collider
    // below it out of place.
    Copy(listBaseObject, listNewObject);
    TranformCarCollider();
    TranformPedestrianCollider();
}

// ClearData empties the child lists as well, so CopyModel has to finish with them before it calls
// this.
void CopyPositionObject::TranformCarCollider() {
    ClearData();
    listBaseCarCollider = AllNamed(baseObject, "CarCollider");
    listNewCarCollider = AllNamed(newOBject, "CarCollider");
    copyCollider(listBaseCarCollider, listNewCarCollider);
}

void CopyPositionObject::TranformPedestrianCollider() {
    ClearData();
    listBasePedestrianCollider = AllNamed(baseObject, "PedestrianCollider");
    listNewPedestrianCollider = AllNamed(newOBject, "PedestrianCollider");
    copyCollider(listBasePedestrianCollider, listNewPedestrianCollider);
}

void CopyPositionObject::ClearData() {
    for (Objects* list : {&listBaseObject, &listNewObject, &listBaseCarCollider, &listNewCarCollider,
                          &listBasePedestrianCollider, &listNewPedestrianCollider}) {
        list->clear();
    }
}
