/*
 * Lays out random copies in rows of ten when started.
 */
#include "game/foundation/scene_tools/SpawnObject.h"

#include "engine/math/Random.h"

using namespace Engine;

void SpawnObject::WhenStarted() {
    constexpr int Columns = 10;
    constexpr Vec3 Corner{-10, 0, 0};
    constexpr Vec3 ColumnStep{2, 0, 0};
    constexpr Vec3 RowStep{0, 0, 4};
    for (int index = 0; index < count; ++index) {
        const int row = index / Columns;
        // Index 23 is row 2, column 3, so it lands at (-4, 0, 8).
        Instantiate(Random::Pick(gos))->SetPosition(Corner + ColumnStep * (index % Columns) + RowStep * row);
    }
}
