#pragma once

namespace Kr::Scripts {

/// One axis of looking around: reads the player's input and keeps an angle within its range.
class Kr_AxisState {
public:
    int axisKey = 0;           ///< Id of the input action that turns the axis.
    int actionKey = 0;         ///< Id of the button that must be down meanwhile.
    float sensitivity = 0.5f;  ///< Divides the input, so larger is slower.
    float value = 0.0f;        ///< Degrees.
    float min = 0.0f;
    float max = 0.0f;
    bool wrap = false;
    bool invert = false;

    void Init(float inputScale) { multiple = inputScale; }
    /// Call once a frame.
    void Update();

    float Value() const { return value; }
    void SetValue(float newValue);
    float Multiple() const { return multiple; }
    void SetMultiple(float scale) { multiple = scale; }
    float Factor() const { return factor; }
    void SetFactor(float scale) { factor = scale; }
    float Velocity() const { return velocity; }
    void SetVelocity(float step) { velocity = step; }

private:
    float multiple = 1.0f;
    float factor = 1.0f;
    float velocity = 0.0f;
};

}  // namespace Kr::Scripts
