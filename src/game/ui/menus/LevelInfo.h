/*
 * Holds stars and availability as a plain copyable value; a new one is locked and has no stars.
 */
#pragma once

/// The saved progress of one level.
struct LevelInfo {
    int StarsCount() const { return _starsCount; }
    void SetStarsCount(int value) { _starsCount = value; }
    bool IsAvailable() const { return _isAvailable; }
    void SetIsAvailable(bool value) { _isAvailable = value; }

private:
    int _starsCount = 0;
    bool _isAvailable = false;
};
