/*
 * Once a frame, clears the key and mouse sums of both inputs, adds the bindings of the enabled
 * maps, and then settles the buttons from those sums and the widgets' values.
 */
#include "packages/input_map/Sampler.h"

#include "engine/core/Frame.h"
#include "engine/input/Input.h"
#include "packages/input_map/Player.h"
#include "packages/input_map/VirtualInput.h"

namespace InputMap {

using namespace Engine;

void Sampler::Start() {
    static bool joined = false;
    // `Player::Main` and the virtual channels call this on each access, so only the first call may
    // join the frame.
    if (std::exchange(joined, true)) return;
    Input::Start();
    Frame::Join(Phase::Input, Sample, Input::MappingOrder);
}

void Sampler::Sample() {
    Player& player = Player::Main();
    player.BeginSampling();
    VirtualInput::BeginSampling();

    for (const ControlMap& map : player.setup.Maps) {
        if (map.Enabled) Read(map.Table);
    }

    VirtualInput::EndSampling();
    player.EndSampling();
}

void Sampler::Read(const BindingTable& table) {
    for (const Binding& binding : table.Actions) {
        if (const float value = binding.Read(); value != 0) Player::Main().Feed(binding, value);
    }
    for (const Binding& binding : table.Virtual) {
        // Feeding creates the channel, so a binding at rest adds no entry.
        if (const float value = binding.Read(); value != 0) VirtualInput::Feed(binding, value);
    }
}

}  // namespace InputMap
