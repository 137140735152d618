/*
 * Runs one conversation at a time on the display enabled last, and builds staging commands by
 * name. Start stores the talk, shows its first line and runs the opening cues; a countdown or a
 * button then calls Continue. Past the last line, Close runs the closing cues and empties the
 * talk, and only then is WhenHeard called. Having lines is what marks a talk as running.
 */
#include "packages/quests/Conversation.h"

#include <map>
#include <utility>

#include "engine/core/Containers.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/system/Text.h"
#include "engine/ui/Label.h"

using namespace Engine;

namespace Quests {
namespace {

std::map<std::string, std::function<Ref<SequencerCommand>(SceneObject&)>> commandClasses;
Ref<Conversation> display;

}  // namespace

void SequencerCommand::Register(const std::string& name, std::function<Ref<SequencerCommand>(SceneObject&)> add) {
    commandClasses[name] = std::move(add);
}

void SequencerCommand::Run(const std::string& name, std::vector<std::string> parameters, Ref<SceneObject> speaker,
                           Ref<SceneObject> listener) {
    const auto found = commandClasses.find(name);
    if (found == commandClasses.end()) {
        Log::Error("There is no sequencer command named {}", name);
        return;
    }
    // The host object is made for this one command, which is why Stop can destroy it whole.
    const Ref<SequencerCommand> command = found->second(*SceneObject::Create(name));
    command->Speaker = speaker;
    command->Listener = listener;
    command->Parameters = std::move(parameters);
}

std::string SequencerCommand::Parameter(int index) const {
    return index >= 0 && index < SizeOf(Parameters) ? Parameters[index] : std::string();
}

void SequencerCommand::Stop() {
    Destroy(Object());
}

bool Conversation::IsRunning() {
    return display && !display->talk.Lines.empty();
}

void Conversation::Start(Talk talk) {
    if (IsRunning()) return;
    if (talk.Lines.empty() || !display || !display->IsActiveAndEnabled()) {
        if (talk.WhenHeard) talk.WhenHeard();
        return;
    }
    display->talk = std::move(talk);
    display->line = 0;
    display->ShowLine();
    display->RunCues(display->OpeningCues);
}

void Conversation::BreakOff() {
    if (IsRunning()) display->Close();
}

void Conversation::Continue() {
    if (talk.Lines.empty()) return;
    if (++line < talk.Lines.size()) {
        ShowLine();
        return;
    }
    // Close empties the talk, so the callback is copied out first. Calling it afterwards lets it
    // start another conversation, which Start would ignore while this one ran.
    const auto whenHeard = talk.WhenHeard;
    Close();
    if (whenHeard) whenHeard();
}

void Conversation::WhenEnabled() {
    display = this;
    if (Panel) Panel->SetActive(false);
}

void Conversation::EachFrame() {
    if (talk.Lines.empty()) return;
    timeLeft -= Time::Delta();
    if (timeLeft <= 0.0f) Continue();
}

void Conversation::WhenDisabled() {
    if (!talk.Lines.empty()) Close();
}

void Conversation::ShowLine() {
    const std::string& text = talk.Lines.at(line);
    // By default, 50 letters stay for 3 + 0.06 * 50 = 6 seconds. The time is set anew for each
    // line, whether the last one ran out or was skipped.
    timeLeft = SecondsPerLine + SecondsPerLetter * static_cast<float>(Text::Decode(text).size());
    if (Panel) Panel->SetActive(true);
    if (SpeakerLabel) SpeakerLabel->Text = talk.SpeakerName;
    if (LineLabel) LineLabel->Text = text;
}

void Conversation::Close() {
    // The cues take their speaker and listener from the talk, so they run before it is emptied.
    if (!Frame::IsQuitting()) RunCues(ClosingCues);
    talk = {};
    if (Panel) Panel->SetActive(false);
}

void Conversation::RunCues(const std::vector<Cue>& cues) const {
    for (const Cue& cue : cues) SequencerCommand::Run(cue.Command, cue.Parameters, talk.Speaker, talk.Listener);
}

}  // namespace Quests
