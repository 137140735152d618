#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Asset.h"

/// An asset that holds one table of rows. Rows that several holders change are given as std::shared_ptr.
template <class T>
class BaseListScriptable : public Engine::Asset {
public:
    std::vector<T> m_Details;

    /// The rows that all the other operations work on.
    virtual std::vector<T>& MDetails() { return m_Details; }

    T& Item(int index) { return MDetails().at(index); }
    int Count() { return static_cast<int>(MDetails().size()); }
    void Add(T row) { MDetails().push_back(std::move(row)); }
    void Clear() { MDetails().clear(); }
};
