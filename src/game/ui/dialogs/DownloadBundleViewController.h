/*
 * Declares the download dialog: its user asks the question with a start action, and later reports
 * success, failure or missing content.
 */
#pragma once

#include <functional>

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Asks whether to download extra content, and reports how that went.
class DownloadBundleViewController : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> panelView;
    Engine::Ref<Engine::SceneObject> questionWindow;
    Engine::Ref<Engine::SceneObject> progressWindow;
    Engine::Ref<Engine::SceneObject> failWindow;
    Engine::Ref<Engine::SceneObject> sorryWindow;

    void OpenQuestionPanel(std::function<void()> onYesAction);
    void AcceptDownload();
    void ClosePanel();
    void LoadingFailed();
    void LoadingSucessfull();
    void ContentNotAvailable();

private:
    void OpenOn(Engine::Ref<Engine::SceneObject> window);
    void ShowOnly(Engine::Ref<Engine::SceneObject> shown);

    std::function<void()> currentYesAction;
    // While true, a further question is ignored; while false, reports of success or failure are
    // ignored, so a late result does not reopen a closed panel.
    bool panelIsOpen = false;
};
