#pragma once

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/RecordJson.h"

// Slow to compile: include it from source files only.

/// Whole records kept as plain JSON under one preference, beside the profile.
class SideRecord {
public:
    /// None when the record is missing, or damaged, which is logged.
    template <class T>
    static std::optional<T> Load(const std::string& key) {
        try {
            if (Engine::Preferences::Has(key)) return Engine::RecordJson::Read<T>(Engine::Preferences::GetString(key));
        } catch (const Engine::RecordJson::Mismatch& error) {
            Engine::Log::Warning("The saved record {} is damaged: {}", key, error.what());
        }
        return std::nullopt;
    }

    template <class T>
    static void Save(const std::string& key, const T& record) {
        Engine::Preferences::SetString(key, Engine::RecordJson::Write(record));
    }
};
