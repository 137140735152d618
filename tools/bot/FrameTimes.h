#pragma once

#include <cstdint>
#include <vector>

namespace Bot {

/// The play's frame times, counted by the microsecond, so that an hour's run keeps no more than a few minutes' do.
/// Its middle and its 99th percentile are those of the full list.
class FrameTimes {
public:
    void Add(double milliseconds);
    std::int64_t Count() const { return count; }
    /// The time that this share of the frames took at most (0.5 the median), to the microsecond; 0 when there are none.
    double Percentile(double share) const;

private:
    /// Frames of up to this many microseconds are counted in `frames`; the rare longer ones are kept in `slow`.
    static constexpr std::int64_t LongestCounted = 100'000;

    std::vector<std::uint32_t> frames;  ///< By microsecond.
    std::vector<std::int64_t> slow;
    std::int64_t count = 0;
};

}  // namespace Bot
