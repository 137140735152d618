#pragma once

#include "engine/core/Component.h"

/// Logs or empties the item catalogue.
class TestItemSystem : public Engine::Component {
public:
    void ShowAllItems();
    void ClearAllItems();
};
