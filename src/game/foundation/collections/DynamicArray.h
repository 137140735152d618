/*
 * Stores its elements in the first capitalCount places of a vector whose size is the capacity. Add
 * fills the next spare place, and RemoveAt closes a gap with the last element. Item and SetItem
 * throw on a bad index, whereas RemoveAt prints a message and changes nothing.
 */
#pragma once

#include <cstdio>
#include <stdexcept>
#include <utility>
#include <vector>

/// A list of fixed capacity that never allocates after it is made. Removing does not keep the order.
template <class T>
class DynamicArray {
public:
    // The capacity is 0 here, so Add drops everything until items is given a size.
    DynamicArray() = default;
    explicit DynamicArray(int capacity) : items(capacity) {}

    std::vector<T> items;

    int Count() const { return capitalCount; }
    const T& Item(int index) const { return items[Checked(index)]; }
    void SetItem(int index, T element) { items[Checked(index)] = std::move(element); }

    int IndexOf(const T& element) const {
        for (int index = 0; index < capitalCount; ++index) {
            if (items[index] == element) return index;
        }
        return -1;
    }

    /// A full list drops the element.
    void Add(T element) {
        if (capitalCount < static_cast<int>(items.size())) items[capitalCount++] = std::move(element);
    }

    void AddRange(const DynamicArray& other) {
        for (int index = 0; index < other.Count(); ++index) Add(other.Item(index));
    }

    void RemoveAt(int index) {
        if (!Holds(index)) {
            std::puts(BadIndexMessage);
            return;
        }
        --capitalCount;
        // The last element fills the gap: removing index 1 from {A, B, C, D} leaves {A, D, C}.
        items[index] = items[capitalCount];
        // The vacated place is reset so that it does not keep hold of a copy of the moved element.
        items[capitalCount] = T{};
    }

    void Remove(const T& element) {
        if (const int index = IndexOf(element); index >= 0) RemoveAt(index);
    }

    void Clear() {
        while (capitalCount > 0) items[--capitalCount] = T{};
    }

private:
    static constexpr const char* BadIndexMessage = "Chỉ số không hợp lệ.";

    bool Holds(int index) const { return index >= 0 && index < capitalCount; }

    int Checked(int index) const {
        if (!Holds(index)) throw std::out_of_range(BadIndexMessage);
        return index;
    }

    int capitalCount = 0;
};
