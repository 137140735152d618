/*
 * Keeps a binary heap in a flat vector, where the children of index i sit at 2i + 1 and 2i + 2.
 * Only the first nextItemIndex slots hold queued items; the rest are spare room. Adding moves an
 * item up from the end, while extracting puts the last item at the root and moves it down, so no
 * queued item is smaller than its parent.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

/// A priority queue whose root is its smallest item by operator<.
template <class T>
class BinaryMinHeap {
public:
    static constexpr int RootIndex = 0;
    static constexpr int StartArrayLength = 15;

    int Count() const { return nextItemIndex; }
    bool IsEmpty() const { return nextItemIndex == 0; }

    void AddItem(T value) {
        if (ExpansionRequired()) {
            // Fifteen slots grow to 31; the extra one lets growth start from zero after BuildHeap
            // took an empty vector.
            itemsArray.resize(itemsArray.size() * 2 + 1);
        }
        itemsArray[nextItemIndex] = std::move(value);
        BubbleUp(nextItemIndex++);
    }

    const T& GetRootItem() const {
        if (IsEmpty()) {
            throw std::out_of_range("The heap is empty");
        }
        return itemsArray[RootIndex];
    }

    T ExtractRootItem() {
        T root = GetRootItem();
        // GetRootItem has already thrown on an empty heap, so the last index is valid here.
        itemsArray[RootIndex] = itemsArray[LastLeafNodeIndex()];
        --nextItemIndex;
        TrickleDown(RootIndex);
        return root;
    }

    void BuildHeap(std::vector<T> data) {
        itemsArray = std::move(data);
        nextItemIndex = static_cast<int>(itemsArray.size());
        // Leaves are heaps already, so work starts at the last parent; with no items the index is
        // -1 and the loop is skipped.
        for (int index = LastNonLeafNodeIndex(); index >= RootIndex; --index) {
            TrickleDown(index);
        }
    }

    void Clear() {
        // Overwriting the slots drops whatever the old items held, while the vector keeps its
        // size.
        std::ranges::fill(itemsArray, T{});
        nextItemIndex = 0;
    }

private:
    static int ParentIndex(int index) { return (index - 1) / 2; }
    static int LeftChildIndex(int index) { return 2 * index + 1; }
    static int RightChildIndex(int index) { return 2 * index + 2; }
    bool HasLeftChild(int index) const { return LeftChildIndex(index) < Count(); }
    bool HasRightChild(int index) const { return RightChildIndex(index) < Count(); }
    int LastLeafNodeIndex() const { return Count() - 1; }
    int LastNonLeafNodeIndex() const { return (Count() - 2) / 2; }
    bool ExpansionRequired() const { return Count() == static_cast<int>(itemsArray.size()); }

    void BubbleUp(int index) {
        while (index > RootIndex && itemsArray[index] < itemsArray[ParentIndex(index)]) {
            std::swap(itemsArray[index], itemsArray[ParentIndex(index)]);
            index = ParentIndex(index);
        }
    }

    void TrickleDown(int index) {
        while (HasLeftChild(index)) {
            int smallest = LeftChildIndex(index);
            if (HasRightChild(index) && !(itemsArray[smallest] < itemsArray[RightChildIndex(index)])) {
                smallest = RightChildIndex(index);
            }
            if (!(itemsArray[smallest] < itemsArray[index])) {
                return;
            }
            std::swap(itemsArray[index], itemsArray[smallest]);
            index = smallest;
        }
    }

    std::vector<T> itemsArray = std::vector<T>(StartArrayLength);
    int nextItemIndex = 0;
};
