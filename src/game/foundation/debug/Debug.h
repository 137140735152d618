#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace UITemplate {

/// Appends log lines to a label, when one is set.
class Debug {
public:
    static inline Engine::Ref<Engine::Gui::Label> logText;

    static void LogMessage(const std::string& text);
    static void InitLog() {}
};

}  // namespace UITemplate
