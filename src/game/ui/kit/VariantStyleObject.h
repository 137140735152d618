/*
 * Declares a component that maps style names to the feedback actions that ExecuteStyle plays.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace OmbrixEngine::Core {
class FeedBackAction;
}

namespace Halvoren {

struct VariantStyleInfo {
    std::string styleName;
    Engine::Ref<OmbrixEngine::Core::FeedBackAction> feedBackAction;
};

/// Switches a widget between named looks.
class VariantStyleObject : public Engine::Component {
public:
    // Searched from the front, so of two entries with the same name only the first can play.
    std::vector<VariantStyleInfo> datas;

    void ExecuteStyle(const std::string& style);
};

}  // namespace Halvoren
