#pragma once

#include <vector>

#include "engine/math/Color.h"

/// One car's unlock state.
struct Item {
    bool unlock = false;
    int count_ads = 0;
};

/// A car's paint.
struct DataCar {
    Engine::Color color;
};

/// Which cars are unlocked.
struct UnlockCar {
    std::vector<Item> items;
};
