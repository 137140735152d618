#pragma once

namespace Engine {

/// What the player may trade between looks and speed.
struct Quality {
    static constexpr int HighestLevel = 9;

    int Level = 2;  ///< 0 to `HighestLevel`. At 0 only what moves casts a shadow.
    /// Shaders that ask for more detail than this draw without their effect.
    int ShaderDetailLimit = 1000;
    float LodBias = 1;         ///< Above 1, detailed models are kept further away.
    float LodFadeSeconds = 0;  ///< How long a level-of-detail group takes to fade in from nothing.
    int TargetFrameRate = 60;  ///< Frames a second at most; 0 or less stands for the default.
    int DrawInterval = 1;      ///< The window is drawn on every nth frame, while the game runs on all.

    static Quality& Current();
};

}  // namespace Engine
