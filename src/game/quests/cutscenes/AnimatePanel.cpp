#include "game/quests/cutscenes/AnimatePanel.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/quests/cutscenes/Cutscene.h"
#include "game/quests/cutscenes/CutscenePanel.h"

using namespace Engine;

namespace Game::GlobalComponent {

void AnimatePanel::StartScene() {
    img = CutscenePanel::Instance->GetComponent<Gui::Image>();
    timer = 0.0f;
    CurrentColor = StartColor;
    Cutscene::StartScene();
}

void AnimatePanel::EndScene(bool isCheck) {
    Cutscene::EndScene(isCheck);
    img->Tint = Color::Clear;
}

void AnimatePanel::EachFrame() {
    if (!IsPlaying) return;
    if (timer > TimeOut) EndScene(true);  // The step below still runs, so a fade that ran its time stays on screen.
    timer += Time::Delta();
    CurrentColor = Color::Lerp(CurrentColor, EndColor, Time::Delta() * timer * Speed);
    img->Tint = CurrentColor;
}

}  // namespace Game::GlobalComponent
