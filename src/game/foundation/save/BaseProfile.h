#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/foundation/save/CalveraSerializier.h"

/// The player's saved values, each kept as tagged JSON under one preference. See JsonCodec for what can be stored.
class BaseProfile {
public:
    class NullValueStoredExeption : public std::runtime_error {
    public:
        NullValueStoredExeption() : std::runtime_error("No value is stored under the key") {}
    };

    static float SoundVolume();
    static void SetSoundVolume(float value);
    static float MusicVolume();
    static void SetMusicVolume(float value);
    static bool SkipTraining();
    static void SetSkipTraining(bool value);

    static bool HasKey(const std::string& key);
    static void ClearValue(const std::string& key);
    /// Deletes every preference, also those that are not the profile's.
    static void ClearProfile();
    /// Resets the player's progress and keeps the settings.
    static void ClearBaseProfileWithoutSystemSettings();

    template <class T>
    static void StoreValue(const T& value, const std::string& key) {
        StoreText(Game::GlobalComponent::CalveraSerializier::JSONSerialize(value), key);
    }

    /// The lenient read: a missing or damaged value is replaced by the default, in storage too.
    template <class T>
    static T ResolveValue(const std::string& key, const T& defaultValue) {
        if (const auto stored = Load(key); stored && !stored->IsNull()) {
            try {
                return Restore<T>(*stored);
            } catch (const Game::GlobalComponent::JsonError&) {
                // Damaged, which counts as missing.
            }
        }
        StoreValue(defaultValue, key);
        return defaultValue;
    }

    /// Logs a missing or unreadable value and gives none; writes nothing back.
    template <class T>
    static std::optional<T> ResolveValueWitoutDefault(const std::string& key) {
        const auto stored = Load(key);
        if (!stored) ReportUnreadable(key);
        if (!stored || stored->IsNull()) return std::nullopt;
        try {
            return Restore<T>(*stored);
        } catch (const Game::GlobalComponent::JsonError&) {
            ReportUnreadable(key);
            return std::nullopt;
        }
    }

    /// The strict read: throws NullValueStoredExeption for a missing or unreadable value.
    template <class T>
    static T GetValue(const std::string& key) {
        const auto stored = Load(key);
        if (!stored || stored->IsNull()) throw NullValueStoredExeption();
        return Restore<T>(*stored);
    }

    template <class T>
    static void StoreArray(const std::vector<T>& values, const std::string& key) {
        const int count = static_cast<int>(values.size());
        StoreValue(count, LengthKey(key));
        for (int index = 0; index < count; ++index) StoreValue<T>(values[index], ElementKey(key, index));
    }

    /// None when the stored length is 0; empty when it is below 0 and no element is left. A missing element reads as
    /// T's default.
    template <class T>
    static std::optional<std::vector<T>> ResolveArray(const std::string& key) {
        const int count = StoredLength(key);
        if (count == 0 && !HasNegativeLength(key)) return std::nullopt;
        std::vector<T> values;
        for (int index = 0; index < count; ++index) {
            values.push_back(ResolveValueWitoutDefault<T>(ElementKey(key, index)).value_or(T{}));
        }
        return values;
    }

    static void ClearArray(const std::string& key);

    template <class T>
    static void StoreLastElementOfArray(const T& value, const std::string& key) {
        const int count = StoredLength(key);
        StoreValue(count + 1, LengthKey(key));
        StoreValue(value, ElementKey(key, count));
    }

private:
    using JsonValue = Game::GlobalComponent::JsonValue;

    static constexpr const char* SkipTrainingKey = "SkipTraining";

    static std::string LengthKey(const std::string& key) { return key + "Length"; }
    static std::string ElementKey(const std::string& key, int index) { return key + std::to_string(index); }

    /// A length that cannot be read, or that no array can have, is damaged: the elements are counted instead.
    static int StoredLength(const std::string& key);
    /// A length below 0 still says that the array was stored, so it does not read as none.
    static bool HasNegativeLength(const std::string& key) { return ResolveValue(LengthKey(key), 0) < 0; }
    static void StoreText(const std::string& text, const std::string& key);
    /// The stored value with its tags; none when the key is missing or its text is not JSON.
    static std::optional<JsonValue> Load(const std::string& key);
    static void ReportUnreadable(const std::string& key);
    /// Throws std::runtime_error, which no read swallows, when a record or map is tagged as another kind.
    static void RequireKind(const JsonValue& stored, const std::string& tag);

    template <class T>
    static T Restore(const JsonValue& stored) {
        RequireKind(stored, Game::GlobalComponent::JsonCodec::TagOf<T>());
        return Game::GlobalComponent::JsonCodec::Read<T>(stored.Untagged());
    }
};
