/*
 * Declares the popup and the entry type that holds one page's header, picture and description. The
 * entries in newContentInfo are the source, and existingHelpers holds the views built from them.
 * Both share one index, which is also the pager's page number, so their order must match.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/ui/dialogs/INewContentInfoContainer.h"
#include "game/ui/dialogs/INewContentInfoView.h"

namespace Game::UI {

class NewContentInfoContainerHelper;

/// The what's-new popup, shown once for each version.
class NewContentInfoView : public Engine::Component, public INewContentInfoView {
public:
    struct NewContentInfoContainer : INewContentInfoContainer {
        std::string header;
        Engine::Ref<Engine::Sprite> image;
        std::string description;

        std::string GetHeader() const override { return header; }
        Engine::Ref<Engine::Sprite> GetImage() const override { return image; }
        std::string GetDescription() const override { return description; }
    };

    // Renaming this key would lose the stored version and show the popup again to players who have
    // closed it.
    static constexpr const char* VersionSaveKey = "WasShownOnVersion";

    std::vector<NewContentInfoContainer> newContentInfo;
    Engine::Ref<Engine::Gui::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Gui::Pager> horizontalPageView;
    // The page that is copied for further entries; a rebuild replaces it with the first child of
    // its parent.
    Engine::Ref<NewContentInfoContainerHelper> containerSample;
    Engine::Ref<Engine::Gui::Button> toggleSample;  ///< The first page button.
    Engine::Ref<Engine::SceneObject> closeButton;
    Engine::Ref<Engine::SceneObject> nextButton;
    std::vector<Engine::Ref<NewContentInfoContainerHelper>> existingHelpers;
    bool ApplyOnRebuild = true;

    static Engine::Ref<NewContentInfoView> Instance();
    /// The version on which the popup was last shown.
    static std::string WasShownForThisVersion();

    void InitView() override;
    void OpenView() override;
    void CloseView() override;
    void OnPageChanged() override;
    void ShowCloseButton() override;
    void HideCloseButton() override;
    void RebuildView();

    void WhenStarted() override;

private:
    void SetShown(bool shown);
    Engine::Routine OpenIfNew();

    // Cached by Instance, which searches the scenes only while this is empty.
    static inline Engine::Ref<NewContentInfoView> instance;
    // The page now marked as selected, remembered so that it can be deselected after the pager has
    // moved on.
    int currentHelperIndex = 0;
};

}  // namespace Game::UI
