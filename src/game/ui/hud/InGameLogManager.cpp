/*
 * Queues formatted lines and shows them one by one, each for a limited time. RegisterNewMessage
 * prepares a pooled label, hides it and puts it in messageStack; EachFrame later moves it to
 * showedMessage and starts its removal timer in routineList. A line leaves when that timer ends or
 * when the log is full, and both ways go through RemoveMessage, which returns it to the pool.
 */
#include "game/ui/hud/InGameLogManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/system/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "game/foundation/localisation/LocalizationManager.h"
#include "game/foundation/pool/PoolManager.h"

namespace Game::GlobalComponent {

using namespace Engine;
using Managers::Localization::LocalizationManager;

namespace {

struct Preset {
    MessageType Type;
    const char* Format;
    Color Tint;
};

// Rows are found by Type, so their order is free. Money and NegativeMoney share their wording and
// differ in tint alone.
constexpr Preset Presets[] = {
    {MessageType::Money, "{0} money", {0.8f, 1, 0.8f}},
    {MessageType::HealthPack, "+{0}", {1, 0.8f, 0.8f}},
    {MessageType::Item, "{0}", {0.7f, 0.4f, 0.7f}},
    {MessageType::Bullets, "{0} ammo", {0.8f, 0.8f, 0.8f}},
    {MessageType::QuestItem, "{0}", {0.8f, 0.8f, 1}},
    {MessageType::QuestStart, "'{0}' starting.", {1, 1, 0.8f}},
    {MessageType::QuestFinished, "'{0}' complete!", {1, 1, 0.8f}},
    {MessageType::QuestFailed, "'{0}' failed!", {1, 0, 0}},
    {MessageType::SitInCar, "{0}", {1, 0.8f, 0.1f}},
    {MessageType::AddQuestTime, "+{0} seconds", {1, 0.5f, 0.5f}},
    {MessageType::RadioName, "{0}", {0, 0.5f, 1}},
    {MessageType::Enegry, "+{0} enegry", {1, 0.5f, 1}},
    {MessageType::Experience, "+{0} EXP", {0, 0.8f, 0}},
    {MessageType::Gems, "+{0} Gems", {1, 1, 1}},
    {MessageType::Collect, "+{0}", {1, 1, 1}},
    {MessageType::NegativeMoney, "{0} money", {1, 0, 0}},
    {MessageType::BodyArmor, "+{0}", {0, 0.5f, 1}},
};

const Preset& PresetOf(MessageType type) {
    for (const Preset& preset : Presets) {
        if (preset.Type == type) return preset;
    }
    // Reached when a MessageType has no row in Presets, so a new enumerator needs one.
    throw std::invalid_argument("Unknown message type");
}

}  // namespace

Ref<InGameLogManager> InGameLogManager::Instance() {
    if (!instance) throw std::runtime_error("InGameLogManager is not initialized");
    return instance;
}

bool InGameLogManager::LogFree() const {
    // The comparison is strict: with a gap of 0.5 and the last line shown at 10.0, the log is free
    // just after 10.5.
    return Time::Now() > lastMessageShowedTime + StartedShowTime;
}

void InGameLogManager::RegisterNewMessage(MessageType messageType, const std::string& specificString) {
    // Looked up before the pool is touched, so an unknown type throws without taking a label.
    const Preset& preset = PresetOf(messageType);
    const auto label = PoolManager::Instance()->GetFromPool(TextSample);
    SceneObject& message = label->Object();
    message.SetParent(InGameLogPanel, Keep::LocalPose);
    message.SetLocalScale(Vec3::One);

    const auto localization = LocalizationManager::Instance();
    // A pooled label may carry its last text, font and tint, so all three are written anew.
    label->Text = localization->Translate(Text::Format(preset.Format, specificString));
    label->Font = localization->GetFontForCurrentLanguage();
    label->Tint = preset.Tint;

    // Stays hidden while queued; ShowNextMessage activates it.
    message.SetActive(false);
    messageStack.emplace_back(message);
}

void InGameLogManager::WhenAwake() {
    instance = this;
}

void InGameLogManager::EachFrame() {
    if (!StartTextPosition->Object().IsActiveInScene()) return;
    if (!messageStack.empty() && LogFree()) ShowNextMessage();
    // With a limit of 4, the frame that shows a fourth line also removes the oldest, leaving
    // three.
    if (!showedMessage.empty() && SizeOf(showedMessage) >= MaxMessageCount) {
        const Ref<SceneObject> oldest = showedMessage.front();
        // The timer must stop first. Otherwise it could wake after the pool has handed the same
        // object out again and remove the new line too early.
        if (const auto* removal = Lookup(routineList, oldest)) removal->Stop();
        RemoveMessage(oldest);
    }
}

void InGameLogManager::ShowNextMessage() {
    const Ref<SceneObject> message = messageStack.front();
    messageStack.pop_front();
    Gui::Rectangle::Of(message)->SetAnchoredPosition(StartTextPosition->AnchoredPosition());
    message->SetActive(true);
    showedMessage.push_back(message);

    // emplace gives false if this object already has a timer, and the gap clock then stays as it
    // was.
    if (routineList.emplace(message, StartRoutine(RemoveLater(message, MessageLifeTime))).second) {
        lastMessageShowedTime = Time::Now();
    } else {
        Log::Warning("InGameLogManager: Unexpected logic, skipping message: {}",
                     message->GetComponent<Gui::Label>()->Text);
    }
}

Routine InGameLogManager::RemoveLater(Ref<SceneObject> message, float delay) {
    co_await Seconds(delay);
    if (Contains(showedMessage, message)) RemoveMessage(message);
}

void InGameLogManager::RemoveMessage(Ref<SceneObject> message) {
    // Both collections forget the object before the pool gets it back, so its next use starts
    // without an old timer entry.
    RemoveFirst(showedMessage, message);
    routineList.erase(message);
    PoolManager::Instance()->ReturnToPool(message);
}

}  // namespace Game::GlobalComponent
