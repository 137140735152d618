/*
 * Counts frame times in buckets one microsecond wide, and lists those above LongestCounted one by
 * one, which bounds the buckets' size. Percentiles walk the buckets first, then the list.
 */
#include "bot/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace Bot {

void FrameTimes::Add(double milliseconds) {
    const auto microseconds = std::max<std::int64_t>(0, std::llround(milliseconds * 1000));
    ++count;
    if (microseconds > LongestCounted) {
        slow.push_back(microseconds);
        return;
    }
    const auto place = static_cast<std::size_t>(microseconds);
    if (place >= frames.size()) frames.resize(place + 1);
    ++frames[place];
}

double FrameTimes::Percentile(double share) const {
    if (count == 0) return 0;
    // The frame that would stand at this place if every time were sorted.
    auto place = static_cast<std::int64_t>(share * static_cast<double>(count - 1));
    for (std::size_t microseconds = 0; microseconds < frames.size(); ++microseconds) {
        // With counts 0, 2 and 1, place 2 passes the first two buckets, becomes 0 and gives 0.002
        // ms.
        if (place < frames[microseconds]) return static_cast<double>(microseconds) / 1000;
        place -= frames[microseconds];
    }
    std::vector<std::int64_t> sorted = slow;
    // What remains of the place is an index among the slow frames. A copy is reordered, as this
    // method is const.
    std::ranges::nth_element(sorted, sorted.begin() + place);
    return static_cast<double>(sorted[static_cast<std::size_t>(place)]) / 1000;
}

}  // namespace Bot
