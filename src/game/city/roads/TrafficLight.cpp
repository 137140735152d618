/*
 * Drives a signal through its list of colours and back again, using the global clock. WhenEnabled
 * works out where in the cycle the signal should be by now, so signals with equal timings agree
 * whenever they are switched on. From then on EachStep waits for the current colour to run out and
 * NextSignal moves along the list or turns round at its ends.
 */
#include "game/city/roads/TrafficLight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Containers.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"

namespace Game::Traffic {

using namespace Engine;

void TrafficLight::WhenAwake() {
    // The end colours are shown twice in a row, once on each side of the turn.
    LightAndObjects.at(0).ActiveTime /= 2;
    // With 10, 2 and 20 seconds authored for red, yellow and green, the list now holds 5, 2 and
    // 10, and one pass takes 17 seconds. There and back takes 34 and shows red for 10, green for
    // 20 and yellow twice for 2.
    LightAndObjects.back().ActiveTime /= 2;
    for (const LightObjects& entry : LightAndObjects) {
        cycleTime += entry.ActiveTime;
        SetLightObjectsStatus(entry.TrafficLight, false);
    }
}

void TrafficLight::WhenEnabled() {
    const float now = Time::Now();
    // Even and odd passes run in opposite directions, so the parity of the pass number gives the
    // direction.
    const bool evenCycle = Math::FloorToInt(now / cycleTime) % 2 == 0;
    float timeLeft = 0;
    ActivateLight(CalculateCurrentColor(std::fmod(now, cycleTime), evenCycle, timeLeft, redPhase));
    // Has to follow ActivateLight, which sets the colour's full time, whereas a signal enabled
    // midway has only the rest of it left.
    currentSignalLength = timeLeft;
}

void TrafficLight::EachStep() {
    const float due = lastSignalChangeTime + currentSignalLength;
    if (Time::Now() < due) return;
    // Moves by one colour per step at most. After a long pause the following steps catch up,
    // because the next due time counts on from this one.
    NextSignal();
    lastSignalChangeTime = due;  // Or the lateness of each step would add up, and the lights would drift apart.
}

void TrafficLight::ActivateLight(TrafficLightColor color) {
    // The old colour goes off before the new one comes on, so an object that serves both ends up
    // lit. At the start the old colour is None, which matches no entry.
    SetLightObjectsStatus(currentTrafficLight, false);
    SetLightObjectsStatus(color, true, currentSignalLength);
    currentTrafficLight = color;
    lastSignalChangeTime = Time::Now();
}

void TrafficLight::NextSignal() {
    const int next = CalculateNextLightIndex();
    if (next >= 0 && next < SizeOf(LightAndObjects)) {
        // The list index doubles as the colour value, so the list must keep the order of the enum.
        ActivateLight(static_cast<TrafficLightColor>(next));
        return;
    }
    // At either end the colour stays lit for its second half and only the direction flips. From
    // green (2) the next index would be 3, so green runs once more and yellow (1) follows.
    redPhase = !redPhase;
    SetLightObjectsStatus(currentTrafficLight, true, currentSignalLength);
    lastSignalChangeTime = Time::Now();
}

int TrafficLight::CalculateNextLightIndex() const {
    return static_cast<int>(currentTrafficLight) + (redPhase ? 1 : -1);
}

// Adds up times from the starting end until they exceed phaseTime. With times of 5, 2 and 10 and a
// phase time of 6 from red, the sum goes from -6 to -1 to 1: yellow, with 1 second left.
TrafficLight::TrafficLightColor TrafficLight::CalculateCurrentColor(float phaseTime, bool evenCycle,
                                                                    float& signalLength, bool& isRedPhase) const {
    isRedPhase = evenCycle == RedFirst;
    const int count = SizeOf(LightAndObjects);
    TrafficLightColor color = TrafficLightColor::None;
    signalLength = -phaseTime;
    for (int step = 0; step < count && signalLength <= 0; ++step) {
        const LightObjects& entry = LightAndObjects[isRedPhase ? step : count - 1 - step];
        signalLength += entry.ActiveTime;
        color = entry.TrafficLight;
    }
    return color;
}

void TrafficLight::SetLightObjectsStatus(TrafficLightColor color, bool on) {
    // Discards the length, so that switching a colour off does not overwrite currentSignalLength.
    float unused = 0;
    SetLightObjectsStatus(color, on, unused);
}

void TrafficLight::SetLightObjectsStatus(TrafficLightColor color, bool on, float& signalLength) {
    // Stays 0 for a colour that has no entry.
    signalLength = 0;
    const auto entry = std::ranges::find(LightAndObjects, color, &LightObjects::TrafficLight);
    if (entry == LightAndObjects.end()) return;
    signalLength = entry->ActiveTime;
    for (const auto& object : entry->Objects) {
        if (object) object->SetActive(on);
    }
}

}  // namespace Game::Traffic
