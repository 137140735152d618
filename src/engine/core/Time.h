#pragma once

#include <cstdint>

namespace Engine {

/// The clocks, in seconds. They move only when a frame runs, so the same frame times give the same run.
class Time {
public:
    /// Game time; inside a physics step, the time of that step.
    static float Now() { return static_cast<float>(inStep ? stepNow : now); }
    /// The length of this frame in game time; inside a physics step, the step's length.
    static float Delta() { return inStep ? stepLength : delta; }
    static float SinceSceneLoad() { return static_cast<float>((inStep ? stepNow : now) - sceneLoadedAt); }

    /// These ignore the time scale.
    static float UnscaledNow() { return static_cast<float>(realNow); }
    static float UnscaledDelta() { return realDelta; }
    static double RealNow() { return realNow; }
    /// `Now` outside a step, without the rounding.
    static double ExactNow() { return now; }

    static float StepNow() { return static_cast<float>(stepNow); }
    static float StepLength() { return stepLength; }
    static void SetStepLength(float seconds);
    static bool InStep() { return inStep; }

    /// Takes effect at the next frame.
    static float Scale() { return scale; }
    static void SetScale(float value);
    /// Holds game time without touching the scale, as while another application covers the game.
    static void SetHeld(bool value) { held = value; }
    static bool IsHeld() { return held; }

    static int FrameCount() { return frameCount; }
    static std::int64_t StepCount() { return stepCount; }
    static int DrawnFrameCount() { return drawnFrameCount; }
    static void CountDrawnFrame() { ++drawnFrameCount; }

private:
    friend class Frame;
    friend class Scenes;

    static void BeginFrame(float realSeconds);
    static bool BeginStepIfDue();

    static inline double now = 0;
    static inline double realNow = 0;
    static inline double stepNow = 0;
    static inline double sceneLoadedAt = 0;
    static inline float delta = 0;
    static inline float realDelta = 0;
    static inline float stepLength = 0.02f;
    static inline float scale = 1;
    static inline bool held = false;
    static inline bool inStep = false;
    static inline int frameCount = 0;
    static inline int drawnFrameCount = 0;
    static inline std::int64_t stepCount = 0;
};

}  // namespace Engine
