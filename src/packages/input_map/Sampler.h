#pragma once

#include "packages/input_map/Bindings.h"

namespace InputMap {

/// Reads the bindings into both input roads and settles their buttons, once a frame.
class Sampler {
public:
    static void Start();

private:
    static void Sample();
    static void Read(const BindingTable& table);
};

}  // namespace InputMap
