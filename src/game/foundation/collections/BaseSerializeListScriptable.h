#pragma once

#include <vector>

#include "game/foundation/collections/BaseListScriptable.h"

/// A table that hands out copies of its rows, so that play never changes what content wrote.
template <class T>
class BaseSerializeListScriptable : public BaseListScriptable<T> {
public:
    std::vector<T>& MDetails() override { return m_RuntimeDetails; }

    void WhenLoaded() override {
        m_RuntimeDetails.clear();
        for (const T& row : this->m_Details) m_RuntimeDetails.push_back(Clone(row));
    }

    virtual T Clone(const T& row) const = 0;

private:
    std::vector<T> m_RuntimeDetails;
};
