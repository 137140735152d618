/*
 * Stores and reads the player's values as JSON text in the preferences. The typed reads and writes
 * of the header go through Load and StoreText, which pass the key to PreferenceOf, so callers give
 * bare keys without the prefix. An array is spread over one preference for its length and one for
 * each element, and StoredLength decides how many elements count. Load keeps the tags, which
 * RequireKind compares with the type asked for before the value is converted.
 */
#include "game/foundation/save/BaseProfile.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

using namespace Engine;

namespace {

constexpr const char* SoundVolumeKey = "SoundVolume";
constexpr const char* MusicVolumeKey = "MusicVolume";

std::string PreferenceOf(const std::string& key) {
    return "v1_3_" + key;
}

}  // namespace

float BaseProfile::SoundVolume() {
    // The value is kept as a double, so its tag is System.Double, while the music volume has
    // System.Single.
    return static_cast<float>(ResolveValue<double>(SoundVolumeKey, 1));
}

void BaseProfile::SetSoundVolume(float value) {
    StoreValue<double>(value, SoundVolumeKey);
}

float BaseProfile::MusicVolume() {
    return ResolveValue<float>(MusicVolumeKey, 1);
}

void BaseProfile::SetMusicVolume(float value) {
    StoreValue(value, MusicVolumeKey);
}

bool BaseProfile::SkipTraining() {
    return ResolveValue(SkipTrainingKey, false);
}

void BaseProfile::SetSkipTraining(bool value) {
    StoreValue(value, SkipTrainingKey);
}

bool BaseProfile::HasKey(const std::string& key) {
    return Preferences::Has(PreferenceOf(key));
}

void BaseProfile::ClearValue(const std::string& key) {
    Preferences::Delete(PreferenceOf(key));
}

void BaseProfile::ClearProfile() {
    Preferences::DeleteAll();
}

void BaseProfile::ClearArray(const std::string& key) {
    // Taken before anything is deleted, because StoredLength may have to count the elements
    // themselves.
    const int count = StoredLength(key);
    if (count == 0) return;
    for (int index = 0; index < count; ++index) ClearValue(ElementKey(key, index));
    StoreValue(0, LengthKey(key));
}

int BaseProfile::StoredLength(const std::string& key) {
    constexpr int MostElements = 10000;
    const std::string lengthKey = LengthKey(key);
    // An absent length means no array: this read gives 0 and also stores it.
    if (!HasKey(lengthKey)) return ResolveValue(lengthKey, 0);
    if (const auto stored = Load(lengthKey); stored && !stored->IsNull()) {
        try {
            const int count = Restore<int>(*stored);
            if (count >= 0 && count <= MostElements) return count;
        } catch (const Game::GlobalComponent::JsonError&) {
            // Damaged, like an impossible length.
        }
    }
    // Read as no array, a damaged length would lose every element that is still there.
    ReportUnreadable(lengthKey);
    // Counting stops at the first gap: with elements 0, 1 and 3 stored, the count is 2.
    int count = 0;
    while (HasKey(ElementKey(key, count))) ++count;
    return count;
}

void BaseProfile::StoreText(const std::string& text, const std::string& key) {
    Preferences::SetString(PreferenceOf(key), text);
}

std::optional<BaseProfile::JsonValue> BaseProfile::Load(const std::string& key) {
    const std::string text = Preferences::GetString(PreferenceOf(key));
    if (text.empty()) return std::nullopt;
    try {
        JsonValue stored = JsonValue::Parse(text);
        // A wrapped null is as good as a bare one.
        return stored.Untagged().IsNull() ? JsonValue{} : std::move(stored);
    } catch (const Game::GlobalComponent::JsonError&) {
        return std::nullopt;
    }
}

void BaseProfile::ReportUnreadable(const std::string& key) {
    Log::Info("BaseProfile: Error loading value with key = {0}", PreferenceOf(key));
}

void BaseProfile::RequireKind(const JsonValue& stored, const std::string& tag) {
    const std::string storedTag = stored.Tag();
    // System tags pass, so a stored System.Int32 can be asked for as a float and the conversion
    // decides. An object tagged with another record's name throws below.
    if (storedTag.empty() || storedTag == tag || storedTag.starts_with("System.")) return;
    if (storedTag.starts_with("Map[") || stored.Untagged().Is == JsonValue::Kind::Object) {
        throw std::runtime_error(fmt::format("The profile holds a {} where a {} was expected", storedTag, tag));
    }
}
