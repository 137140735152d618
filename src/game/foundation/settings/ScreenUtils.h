#pragma once

/// Factors for sizing things to the screen.
class ScreenUtils {
public:
    static float ScaleRatio();
    static float DpxRatio();
};
