#pragma once

#include "packages/input_map/KeyBindings.h"

namespace InputMap {

/// Reads the bindings into both input roads and settles their buttons, once a frame.
class Sampler {
public:
    static void Start();
    static void Add(Engine::Ref<KeyBindings> bindings);

private:
    static void Sample();
    static void Read(const BindingTable& table);
};

}  // namespace InputMap
