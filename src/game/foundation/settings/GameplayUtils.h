#pragma once

/// Pauses and resumes play, and takes screenshots.
class GameplayUtils {
public:
    static bool OnPause();
    /// Pauses do not nest: the first resume ends them all.
    static void PauseGame();
    static void ResumeGame();
    static void PerformScreenshot(int superSize = 1);

private:
    static inline float currentTimeScale = 1.0f;  ///< Restored on resuming.
};
