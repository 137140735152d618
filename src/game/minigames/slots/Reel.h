#pragma once

#include "engine/core/Component.h"

namespace Code::Game::Gambles::SlotMachine {

class Slot;

/// Base of the reels: turns for a while, then lands on the symbol that it was given.
class Reel : public Engine::Component {
public:
    int rotationSpeed = 500;
    int time = 10;  ///< Real seconds until it lands by itself.

    bool IsRotating() const { return isRotating; }
    void StartRotation(Engine::Ref<Slot> target);
    /// Lands at once, if it is turning.
    void StopRotation();

    void EachFrame() override;

protected:
    virtual void Turn() = 0;
    virtual void LandOn(int slotId) = 0;

private:
    Engine::Ref<Slot> targetSlot;
    float t = 0.0f;  ///< Seconds turned.
    bool isRotating = false;
};

}  // namespace Code::Game::Gambles::SlotMachine
