/*
 * Destroys at once the objects in its tree named ID, skipping inactive ones.
 */
#include "game/foundation/scene_tools/DeleteObject.h"

using namespace Engine;

void DeleteObject::deleteObject() {
    for (const auto& object : Object().Tree(Inactive::Skip)) {
        if (object && object->Name() == ID) DestroyNow(object);
    }
}
