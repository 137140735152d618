#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

class StarRate;

/// The rating box's row of stars.
class StarBox : public Engine::Component {
public:
    std::vector<Engine::Ref<StarRate>> stars;  ///< Left to right.
    Engine::Color on;
    Engine::Color off;

    void SetStar(int star);
    /// Every star off and still, as before the first choice.
    void Clear();
    Engine::Routine IE_SetStar(int star);
};
