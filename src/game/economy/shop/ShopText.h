#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace Game::Shop {

/// Words the shops' labels in the current language.
class ShopText {
public:
    static std::string Translate(const std::string& text);
    /// Translated, in capitals.
    static std::string Heading(const std::string& text);
    /// A heading followed by a highlighted value.
    static std::string Fact(const std::string& caption, const std::string& value);
    /// Also sets the language's font. A missing label is passed over.
    static void Show(Engine::Ref<Engine::Gui::Label> label, const std::string& text);
};

}  // namespace Game::Shop
