#pragma once

#include <vector>

namespace Engine::Detail {

enum class Change { Began, Stayed, Ended };

/// Compares two lists that are sorted by `Key`. Visits what has ended, and then everything in the new list.
template <class T, class Visit>
void ForEachChange(std::vector<T>& before, std::vector<T>& now, Visit visit) {
    const auto compare = [](std::vector<T>& list, const std::vector<T>& with, auto report) {
        auto other = with.begin();
        for (T& entry : list) {
            while (other != with.end() && other->Key < entry.Key) ++other;
            report(entry, other != with.end() && other->Key == entry.Key);
        }
    };
    compare(before, now, [&](T& entry, bool kept) {
        if (!kept) visit(entry, Change::Ended);
    });
    compare(now, before, [&](T& entry, bool known) { visit(entry, known ? Change::Stayed : Change::Began); });
}

}  // namespace Engine::Detail
