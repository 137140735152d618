#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Containers.h"
#include "engine/render/PropertyBlock.h"

/// Makes renderers with the same key share one set of properties.
class GPUInstancing : public Engine::Component {
public:
    std::string key;

    void WhenStarted() override;

private:
    static inline Engine::OrderedMap<std::string, Engine::PropertyBlock> blocks;
};
