/*
 * Keeps one channel per name, where widget values last until rewritten and binding sums last one
 * sampling. `Sampler` clears the sums, feeds them and settles the buttons; reading an axis
 * combines both kinds. Widgets write by name or through a `VirtualAxis`, whose ticket shows
 * whether it still owns the channel.
 */
#include "packages/input_map/VirtualInput.h"

#include "engine/core/Containers.h"
#include "engine/input/ButtonState.h"
#include "engine/math/Math.h"
#include "packages/input_map/Sampler.h"

namespace InputMap {

using namespace Engine;

namespace {

/// All that is known of one name, which may serve as an axis and as a button.
struct Channel {
    float WidgetAxis = 0;
    int Ticket = 0;  ///< Of the registration that owns the axis.
    bool WidgetHeld = false;
    bool Tapped = false;
    float Keys = 0;
    float Motion = 0;
    ButtonState Button;
};

/// Entries are never removed, so an index names a channel for good.
OrderedMap<std::string, Channel>& Channels() {
    static OrderedMap<std::string, Channel> channels;
    // Any use of a channel gets the sampling going, so no caller has to start it first.
    Sampler::Start();
    return channels;
}

// Looks up without inserting, so reading an unknown name creates no channel.
const Channel& Read(const std::string& name) {
    static const Channel idle;
    const Channel* channel = Lookup(Channels(), name);
    return channel ? *channel : idle;
}

Channel& ChannelAt(size_t index) {
    return Channels().nth(index).value();
}

}  // namespace

// A pad's 12 reads 12 with no key down, but 1 with a key at 1, as 13 is clamped. Motion is added
// after the limit.
float VirtualInput::Axis(const std::string& name) {
    const Channel& channel = Read(name);
    // A pad's value may be large, so only keys bring the limit with them.
    const float steady = channel.Keys == 0 ? channel.WidgetAxis : Math::Clamp(channel.WidgetAxis + channel.Keys, -1, 1);
    return steady + channel.Motion;
}

bool VirtualInput::Held(const std::string& name) {
    return Read(name).Button.Held();
}
bool VirtualInput::Pressed(const std::string& name) {
    return Read(name).Button.Pressed();
}
bool VirtualInput::Released(const std::string& name) {
    return Read(name).Button.Released();
}

void VirtualInput::SetAxis(const std::string& name, float value) {
    Channels()[name].WidgetAxis = value;
}

void VirtualInput::SetButton(const std::string& name, bool held) {
    Channel& channel = Channels()[name];
    // Remembers a press that ends before the next sampling, when WidgetHeld is false again.
    if (held && !channel.WidgetHeld) channel.Tapped = true;
    channel.WidgetHeld = held;
}

void VirtualInput::BeginSampling() {
    for (size_t i = 0; i < Channels().size(); ++i) ChannelAt(i).Keys = ChannelAt(i).Motion = 0;
}

void VirtualInput::Feed(const Binding& binding, float value) {
    Channel& channel = Channels()[binding.Target];
    (binding.IsKey() ? channel.Keys : channel.Motion) += value;
}

void VirtualInput::EndSampling() {
    for (size_t i = 0; i < Channels().size(); ++i) {
        Channel& channel = ChannelAt(i);
        // The exchange stands first because `||` stops at the first true operand; placed later, it
        // could leave the tap uncleared and stretch the press by a frame.
        channel.Button.Set(std::exchange(channel.Tapped, false) || channel.WidgetHeld ||
                           channel.Keys + channel.Motion > 0);
    }
}

VirtualAxis VirtualAxis::Register(const std::string& name) {
    if (name.empty()) return {};
    auto entry = Channels().try_emplace(name).first;
    VirtualAxis axis;
    axis.index = static_cast<size_t>(entry - Channels().begin());
    // The first ticket is 1, which leaves 0 to mean no hold. Counting up cuts off the earlier
    // holder: after a second registration the channel has 2, and a hold with 1 no longer matches.
    axis.ticket = ++entry.value().Ticket;
    axis.Set(0);
    return axis;
}

void VirtualAxis::Set(float value) const {
    if (IsCurrent()) ChannelAt(index).WidgetAxis = value;
}

float VirtualAxis::Value() const {
    return IsCurrent() ? ChannelAt(index).WidgetAxis : 0;
}

void VirtualAxis::Remove() {
    // Must come before the ticket is dropped, as `Set` writes only for the current holder. If
    // another has taken the axis over, its value is left alone.
    Set(0);
    ticket = 0;
}

bool VirtualAxis::IsCurrent() const {
    // The ticket is tested first, because a default hold's index may name no channel.
    return ticket != 0 && ChannelAt(index).Ticket == ticket;
}

}  // namespace InputMap
