#pragma once

// Slow to compile: include it from source files only.

#include <optional>
#include <string>

#include "engine/storage/RecordJson.h"

/// Typed values by key, kept from run to run and committed with the frame's other saves. Anything that
/// `Engine::RecordJson` can write will do: numbers, texts, dates, lists, maps and described records.
///
///     BOOST_DESCRIBE_STRUCT(VehicleSave, (), (id, selectCatalog))
///     SaveFile::Save("Vehicles", vehicles);
///     vehicles = SaveFile::Load<std::vector<VehicleSave>>("Vehicles");
namespace SaveFile {

bool Has(const std::string& key);
void Delete(const std::string& key);

namespace Detail {

std::optional<std::string> ReadText(const std::string& key);
void WriteText(const std::string& key, std::string text);
void ReportDamage(const std::string& key, const char* reason);

}  // namespace Detail

template <class T>
void Save(const std::string& key, const T& value) {
    Detail::WriteText(key, Engine::RecordJson::Write(value));
}

/// A missing value gives the fallback; so does a damaged one, with a warning in the log.
template <class T>
T Load(const std::string& key, T fallback = T{}) {
    try {
        if (const auto text = Detail::ReadText(key)) {
            return Engine::RecordJson::Read<T>(*text);
        }
    } catch (const Engine::RecordJson::Mismatch& error) {
        Detail::ReportDamage(key, error.what());
    }
    return fallback;
}

}  // namespace SaveFile
