#pragma once

#include <string>

namespace InputMap {

struct Binding;

/// Named axes and buttons that widgets and key bindings write and the game reads. An unknown name reads 0 or false.
/// Buttons are sampled once a frame, after the pointers have reached the widgets; edges follow `Engine::ButtonState`.
class VirtualInput {
public:
    static float Axis(const std::string& name);
    static bool Held(const std::string& name);
    static bool Pressed(const std::string& name);
    static bool Released(const std::string& name);

    static void SetAxis(const std::string& name, float value);
    static void SetButton(const std::string& name, bool held);

private:
    friend class Sampler;

    static void BeginSampling();
    static void Feed(const Binding& binding, float value);
    static void EndSampling();
};

/// A widget's hold on a virtual axis. A later registration of the name takes the axis over, and the earlier hold then
/// does nothing, as does a default one.
class VirtualAxis {
public:
    /// The axis starts at 0. An empty name gives a hold on nothing.
    static VirtualAxis Register(const std::string& name);

    void Set(float value) const;
    float Value() const;
    /// The axis goes back to 0.
    void Remove();

private:
    bool IsCurrent() const;

    size_t index = 0;
    int ticket = 0;
};

}  // namespace InputMap
