/*
 * Puts each message on a new line of the label.
 */
#include "game/foundation/debug/Debug.h"

#include "engine/ui/Label.h"

namespace UITemplate {

void Debug::LogMessage(const std::string& text) {
    if (logText) logText->Text += "\n" + text;
}

}  // namespace UITemplate
