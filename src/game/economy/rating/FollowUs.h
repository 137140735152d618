#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::FollowUs {

/// Pays once for opening one of the game's social pages.
class FollowUs : public Engine::Component {
public:
    int bonus = 15000;
    Engine::Ref<Engine::Gui::Label> bonusText;
    std::string keyString;

    static bool BonusUsed();
    static void SetBonusUsed(bool value);

    void openVkPage();
    void openFBPage();
    void openYouTubePage();
    void ChangeText();
    void TranslateText();
    void SetTextAndFont(const std::string& text, Engine::Ref<Engine::Gui::Font> font);
};

}  // namespace Game::FollowUs
