#pragma once

namespace Game::Character {

/// What a sensor finds under and around a body.
struct SurfaceStatePack {
    bool AboveGround = false;
    bool AboveWater = false;
    bool InWater = false;

    void SetTypePack(bool aboveGround, bool aboveWater, bool inWater) { *this = {aboveGround, aboveWater, inWater}; }
};

}  // namespace Game::Character
