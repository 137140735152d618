#pragma once

/// Tells whether a physics step is a further one within the same drawn frame.
class OneFrameFixedUpdate {
public:
    int FixedCounts() const { return fixedCounts; }
    bool IsSameFrameCountFrame();
    bool IsSameFrame();

private:
    int prevFrame = 0;
    int fixedCounts = 1;
};
