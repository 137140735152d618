/*
 * Builds the settings dialog: a tab strip with the pages Game, Sound and Controls, filled with
 * rows. The helpers each make a row, put a control in it and bind its changes to a component that
 * does the work. One LocalSoundManager on the Settings manager's object serves both volumes and
 * the look speed. The pause menu is looked up once during the build, so it has to exist before
 * AddSettingsScreen runs if it is to make way for the dialog.
 */
#include <array>

#include "content/foundation/Foundation.h"
#include "content/foundation/Globals.h"
#include "content/interface/Panels.h"
#include "game/foundation/audio/LocalSoundManager.h"
#include "game/foundation/audio/SoundButtonToggle.h"
#include "game/foundation/audio/SoundSliderController.h"
#include "game/foundation/localisation/LanguageView.h"
#include "game/foundation/settings/CameraSensitivitySlider.h"
#include "game/foundation/settings/N_SettingController.h"
#include "game/foundation/settings/PanelSetting.h"
#include "game/foundation/settings/QualityButton.h"
#include "game/foundation/settings/QualityManager.h"
#include "game/foundation/settings/QualitySlider.h"
#include "game/quests/hub/QwestProfile.h"
#include "game/quests/views/QwestArrowToggle.h"
#include "game/ui/widgets/UIPanelHide.h"

namespace Content {

using namespace Engine;
using Kr::Scripts::PanelSetting;
using SoundType = Game::Managers::SoundManager::SoundType;

namespace {

constexpr Vec2 ControlSize{520, 68};
constexpr float TabsHeight = 72;
/// Factors of the usual speed of looking. The look axes take the share of the highest.
constexpr float LowestSensitivity = 0.2f;
constexpr float HighestSensitivity = 2;

void AddSensitivity(Ui::Parent rows, Ref<LocalSoundManager> controls) {
    // Clamping comes first, so that the slider starts inside its range and the share below stays
    // between 0.1 and 1. A stored 1 gives 1 / 2 = 0.5; a stored 5 is cut to 2 and gives 1.
    const float stored = Math::Clamp(QualityManager::CameraSensitivity(), LowestSensitivity, HighestSensitivity);
    controls->sensitivity = stored / HighestSensitivity;

    const auto slider = Ui::Slider(Ui::Setting(rows, "Look speed"), LowestSensitivity, HighestSensitivity, stored)
                            .Named("Sensitivity")
                            .Size(ControlSize.x, 56);
    const auto keeper = slider.Add<CameraSensitivitySlider>();
    keeper->valueSlider = slider;
    // Two listeners take the same change in different units: the keeper gets the factor itself,
    // the controls its share of the highest. Moving the slider to 1.5 sends 1.5 to the one and
    // 0.75 to the other.
    slider.OnChange(keeper, &CameraSensitivitySlider::SetValue).OnChange([controls](float value) {
        controls->SetSensitivity(value / HighestSensitivity);
    });
}

void AddLanguage(Ui::Parent rows) {
    // The list is made without options of its own; the view is handed the dropdown and receives
    // the choice.
    const auto list =
        Ui::Dropdown(Ui::Setting(rows, "Language"), {}).Named("Languages").Size(ControlSize.x, ControlSize.y);
    const auto view = list.Add<UI::Views::LanguageView>();
    view->languageDropdown = list;
    list.OnChange(view, &UI::Views::LanguageView::SetLanguage);
}

/// Whether an arrow on the screen points at the followed job's target.
void AddJobArrow(Ui::Parent rows) {
    using namespace Game::GlobalComponent::Qwest;
    // The switch takes its first state from the profile before the handler is bound, so building
    // the row does not call Toggle.
    const auto toggle =
        Ui::Toggle(Ui::Setting(rows, "Job arrow"), QwestProfile::QwestArrow()).Named("Job arrow switch");
    toggle.OnChange(toggle.Add<QwestArrowToggle>(), &QwestArrowToggle::Toggle);
}

/// The quality manager's own levels. Each of them asks for the same safe setting, so the lit one is always the first.
void AddDetail(Ui::Parent rows) {
    using namespace Game::GlobalComponent::Quality;
    const auto row = Ui::Row(Ui::Setting(rows, "Detail"), Ui::Gap / 2).Named("Detail levels").Size(ControlSize.x, 68);
    const std::array<std::pair<QualityLvls, const char*>, 4> levels{{{QualityLvls::Low, "Fast"},
                                                                     {QualityLvls::Mid, "Balanced"},
                                                                     {QualityLvls::High, "Fine"},
                                                                     {QualityLvls::Ultra, "Ultra"}}};
    for (const auto& [level, name] : levels) {
        const auto button = Ui::Button(row, name, Ui::Palette::Neutral).Size(100, 68).Grow();
        const Ref<SceneObject> lit = Ui::Border(button, Ui::Palette::Info).Stretch().Object();
        // The callback captures the loop's locals by reference, so it may only be used while this
        // pass of the loop runs. Storing it for later would leave level and lit dangling.
        button.Object()->AddComponent<QualityButton>([&](QualityButton& choice) {
            choice.QualityLvl = level;
            choice.ApplyNow = true;
            choice.OnStateObject = lit;
        });
        button.OnClick(button.Object()->GetComponent<QualityButton>(), &QualityButton::SetQualityLvl);
    }
}

/// How far the camera sees, put to work at once.
void AddViewDistance(Ui::Parent rows) {
    using Game::GlobalComponent::Quality::QualitySlider;
    const auto row = Ui::Setting(rows, "View distance");
    const auto slider = Ui::Slider(row).Named("View distance slider").Size(ControlSize.x, 56);
    // The keeper sits on the row rather than on the slider, so it has to be fetched from the row
    // again for the binding.
    row.Object()->AddComponent<QualitySlider>([](QualitySlider& keeper) { keeper.ApplyNow = true; });
    slider.OnChange(row.Object()->GetComponent<QualitySlider>(), &QualitySlider::ChangeValue);
}

}  // namespace

// Makes one row with a slider from 0 to 1 and a switch for the same type of sound. The setter
// comes in as a member pointer, so that sound and music share this code. The slider starts at 1
// whatever the player has stored; no stored volume is read here.
void AddVolumeSlider(Ui::Parent rows, const std::string& name, SoundType type, Ref<LocalSoundManager> sound,
                     void (LocalSoundManager::*set)(float)) {
    const auto row = Ui::Setting(rows, name);
    // The slider gives up 130 of the usual 520, which leaves room for the switch in the same row.
    const auto slider =
        Ui::Slider(row, 0, 1, 1).Named(name + " volume").Size(ControlSize.x - 130, 56).OnChange(sound, set);
    slider.Add<SoundSliderController>()->SoundType = type;
    const auto toggle = Ui::Toggle(row).Named(name + " switch");
    const auto keeper = toggle.Add<SoundButtonToggle>();
    // The switch acts on the slider beside it, so both must carry the same type.
    keeper->ValueSlider = slider;
    keeper->Type_ = type;
    toggle.OnChange(keeper, &SoundButtonToggle::ToggleAction);
}

void AddSettingsScreen(CityStage& stage) {
    const auto settings = stage.AddManager<PanelSetting>("Settings");
    const auto sound = settings->Object().AddComponent<LocalSoundManager>();
    // Tall enough for the list of languages to open inside it.
    const Ui::DialogFrame dialog = Ui::Dialog(stage.Dialogs, "Settings", {1000, 880}, Ui::Footer::None);
    // The same event that the home screen's Settings button raises, so that button needs no
    // reference to this dialog.
    settings->showSettingEvent = OpenSettingsEvent();
    settings->container = Ui::AsPopUp(dialog);
    dialog.Close.OnClick(settings, &PanelSetting::CloseSetting);
    // The pause menu, from which the settings are opened too, makes way for them.
    if (const auto pause = stage.Screens->GetComponentInChildren<Game::UI::UIPanelHide>(Inactive::Include))
        pause->m_ObservObjects.push_back(dialog.Root.Object());

    // The strip only shows which page is open; the controller opens it.
    const auto pages = dialog.Root.Add<N_SettingController>();
    const Ui::TabStrip tabs = Ui::Tabs(dialog.Body, {"Game", "Sound", "Controls"});
    // Makes the next page and ties it to the next tab. The index is the number of pages made so
    // far, so the calls must follow the order of the tab names: Game gets 0, Sound 1, Controls 2.
    // Another page needs another name in the strip first.
    const auto page = [&](const std::string& name) {
        const auto group = Ui::Group(dialog.Body, name + " page").Stretch({0, 0, 0, TabsHeight + Ui::Gap});
        const int index = static_cast<int>(pages->settingPanel.size());
        // Only the first page starts visible. The test has to come before the push below, or the
        // first page would be hidden as well.
        if (!pages->settingPanel.empty()) group.Hidden();
        pages->settingPanel.push_back({group.Object()});
        // A tab that goes off is ignored; the one that comes on picks the page.
        tabs.Tabs.at(index).OnChange([pages, index](bool on) {
            if (on) pages->OnClickChange(index);
        });
        return Ui::Column(group);
    };

    const auto game = page("Game");
    // Three presets whose chosen index goes to SelectGraphic. They are separate from the four
    // levels that AddDetail puts below them.
    settings->tabQuality =
        Ui::TabGroup(Ui::Setting(game, "Graphics"), {"Low", "Medium", "High"}).Size(ControlSize.x, ControlSize.y);
    settings->tabQuality->onChooseIndex.Bind(settings, &PanelSetting::SelectGraphic);
    AddDetail(game);
    AddViewDistance(game);
    AddLanguage(game);
    AddJobArrow(game);

    const auto volumes = page("Sound");
    AddVolumeSlider(volumes, "Sound", SoundType::Sound, sound, &LocalSoundManager::SetSoundVolume);
    AddVolumeSlider(volumes, "Music", SoundType::Music, sound, &LocalSoundManager::SetMusicVolume);

    AddSensitivity(page("Controls"), sound);
}

}  // namespace Content
