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
    // An empty address opens nothing.
    std::string vkLink;
    std::string fbLink;
    std::string youTubeLink;

    static bool BonusUsed();
    static void SetBonusUsed(bool value);

    void openVkPage();
    void openFBPage();
    void openYouTubePage();
    void ChangeText();
    void TranslateText();
    void SetTextAndFont(const std::string& text, Engine::Ref<Engine::Gui::Font> font);

    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override;

private:
    void OpenPage(const std::string& link);
};

}  // namespace Game::FollowUs
