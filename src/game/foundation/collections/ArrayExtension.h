/*
 * Offers stateless templates that search, copy and edit vectors. The searches return copies of the
 * elements and leave the list alone, and FindAll is FindQuantity without a limit plus a filter for
 * empty references. Shuffle, AddTo and addFromList change the caller's list in place, while the
 * removals work on a copy.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Containers.h"
#include "engine/math/Random.h"

/// Searches and edits of lists.
class ArrayExtension {
public:
    template <class T>
    using AddListCallBack = std::function<void(const T&)>;

    /// The first match, or T's default. Empty references and pointers are never shown to the test.
    template <class T, class Test>
    static T Find(const std::vector<T>& items, Test matches) {
        for (const T& item : items) {
            if (!IsNull(item) && matches(item)) return item;
        }
        // In a list of numbers a miss looks the same as a found 0, so use findIndex where that
        // matters.
        return T{};
    }
    template <class T, class Test>
    static std::vector<T> FindAll(const std::vector<T>& items, Test matches) {
        return FindQuantity(items, 0, [&](const T& item) { return !IsNull(item) && matches(item); });
    }
    /// A quantity of 0 or less is no limit.
    template <class T, class Test>
    static std::vector<T> FindQuantity(const std::vector<T>& items, int quantity, Test matches) {
        std::vector<T> found;
        for (const T& item : items) {
            // Empty references do reach the test here, unlike in Find and FindAll, so the test
            // must cope with them.
            if (!matches(item)) continue;
            // The limit is checked only at a further match: with a quantity of 2 and matches at 0,
            // 3 and 7, the test still runs up to 7 before the loop ends.
            if (quantity > 0 && Engine::SizeOf(found) >= quantity) break;
            found.push_back(item);
        }
        return found;
    }
    template <class T, class Test, class StopTest>
    static std::vector<T> FindAllUntil(const std::vector<T>& items, int start, Test matches, StopTest stops) {
        std::vector<T> found;
        // The stop test comes first, so the element that stops the scan is left out even if it
        // matches: for {2, 3, 9, 4}, even numbers and a stop above 5, the result is {2}.
        for (int index = start; index < Engine::SizeOf(items) && !stops(items.at(index)); ++index) {
            if (matches(items[index])) found.push_back(items[index]);
        }
        return found;
    }

    template <class T>
    static void AddTo(const T& element, std::vector<T>& items) {
        items.push_back(element);
    }
    /// These two give a shorter copy, and throw when there is nothing to remove.
    template <class T>
    static std::vector<T> RemoveAt(std::vector<T> items, int index) {
        if (index < 0 || index >= Engine::SizeOf(items)) throw std::out_of_range("No element to remove");
        items.erase(items.begin() + index);
        return items;
    }
    template <class T>
    static std::vector<T> Remove(const std::vector<T>& items, const T& element) {
        // An absent element has index -1, which RemoveAt turns into its exception.
        return RemoveAt(items, Engine::IndexOf(items, element));
    }
    template <class T>
    static void Shuffle(std::vector<T>& items) {
        // Each pass swaps a random one of the first left elements to the end of that stretch,
        // where it stays. Range must exclude its upper bound, or the first pass could read past
        // the end.
        for (int left = Engine::SizeOf(items); left > 1; --left) {
            std::swap(items[Engine::Random::Range(0, left)], items[left - 1]);
        }
    }
    // The type_identity_t keeps the callback out of template deduction, so a plain lambda can be
    // passed and T comes from the lists.
    template <class T>
    static void addFromList(std::vector<T>& list, const std::vector<T>& additions,
                            const std::type_identity_t<AddListCallBack<T>>& added = {}, bool skipListed = false) {
        for (const T& addition : additions) {
            // The check sees what this call has already added: {1} with additions {2, 2, 1}
            // becomes {1, 2}, and the callback runs once.
            if (skipListed && Engine::Contains(list, addition)) continue;
            list.push_back(addition);
            if (added) added(addition);
        }
    }

    template <class T>
    static bool checkExist(const std::vector<T>& items, const T& element) {
        return Engine::Contains(items, element);
    }
    /// -1 when absent.
    template <class T>
    static int findIndex(const std::vector<T>& items, const T& element) {
        return Engine::IndexOf(items, element);
    }
    /// For texts, the first entry stands in for one that is absent.
    static int findIndex(const std::vector<std::string>& texts, const std::string& text) {
        // An empty list gives 0 as well, which is no valid index there.
        return std::max(Engine::IndexOf(texts, text), 0);
    }
    /// The earlier number wins a tie; an empty list gives the largest int.
    static int ClosestTo(const std::vector<int>& numbers, int target) {
        // The difference needs 64 bits: 2000000000 and -2000000000 lie 4000000000 apart, too far
        // for an int.
        const auto distance = [target](std::int64_t number) { return std::abs(number - target); };
        const auto closest = std::ranges::min_element(numbers, {}, distance);
        return closest == numbers.end() ? std::numeric_limits<int>::max() : *closest;
    }

private:
    template <class T>
    static bool IsNull(const T& item) {
        // Pointers and types with operator-> can be empty; plain values such as 0 never count as
        // empty.
        if constexpr (requires { item.operator->(); } || std::is_pointer_v<T>) {
            return !item;
        } else {
            return false;
        }
    }
};
