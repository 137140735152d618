#pragma once

#include <vector>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace Game::Character::Input {

/// A weighted mean over the latest samples, each counting `coef` times as much as the next newer one.
template <class Sample>
class SlidingMean {
public:
    /// The oldest sample of the window carries no weight, so the window holds at least two.
    SlidingMean(int samplesNum, float coef) : samples(samplesNum < 2 ? 2 : samplesNum), weightCoef(coef) {}

    void AddSample(Sample sample) {
        samples.pop_back();
        samples.insert(samples.begin(), sample);

        Sample sum{};
        float totalWeight = 0.0f;
        float weight = 1.0f;
        for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
            sum += samples[i] * weight;
            totalWeight += weight;
            weight *= weightCoef;
        }
        value = sum / totalWeight;
    }

    Sample GetValue() const { return value; }
    /// Newest first.
    const std::vector<Sample>& GetSamples() const { return samples; }

protected:
    void Fill(Sample sample) { samples.assign(samples.size(), sample); }

private:
    Sample value{};
    std::vector<Sample> samples;
    float weightCoef;
};

/// Smooths a stick or a pointer.
class InputFilter : public SlidingMean<Engine::Vec2> {
public:
    using SlidingMean::SlidingMean;

    /// The value follows with the next sample.
    void Reset(Engine::Vec2 sample) { Fill(sample); }
};

/// Smooths a position or a velocity.
class PositionFilter : public SlidingMean<Engine::Vec3> {
public:
    using SlidingMean::SlidingMean;

    /// The value follows at once.
    void Reset(Engine::Vec3 sample) {
        Fill(sample);
        AddSample(sample);
    }
};

}  // namespace Game::Character::Input
