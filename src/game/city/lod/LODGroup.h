#pragma once

#include <string>
#include <vector>

#include "game/city/lod/LODAction.h"

namespace Culvane::LOD {

/// The actions of one band of detail.
class LODGroup {
public:
    std::vector<LODActionSelector> _actions;

    int Index() const { return index; }
    void SetIndex(int value) { index = value; }
    void OnEnter();
    void OnExit();
    std::string ToString() const;

private:
    int index = 0;
};

}  // namespace Culvane::LOD
