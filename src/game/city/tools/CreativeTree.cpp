/*
 * Collects placeholders tagged Tree, then puts a randomly picked tree at each one's pose; the
 * placeholders themselves stay.
 */
#include "game/city/tools/CreativeTree.h"

#include "engine/math/Random.h"

using namespace Engine;

void CreativeTree::GetTranformTree() {
    for (const auto& object : Object().Tree(Inactive::Skip)) {
        if (object->Tag() == "Tree") listTree.push_back(object);
    }
}

void CreativeTree::InstanceTree() {
    for (const auto& placeholder : listTree) {
        const auto tree = Instantiate(Random::Pick(Tree), placeholder->Position(), placeholder->Rotation(), Parent);
        tree->SetLocalScale(Vec3::One);
        // New trees carry the placeholders' tag, so if Parent is below this object, a later
        // GetTranformTree collects them too.
        tree->SetTag("Tree");
        listNewTree.push_back(tree);
    }
}
