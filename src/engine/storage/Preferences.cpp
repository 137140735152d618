/*
 * Maps typed preferences onto one section of `SaveStore`, which does the keeping and committing.
 * Integers and floats are widened on the way in and narrowed on the way out.
 */
#include "engine/storage/Preferences.h"

#include "engine/storage/SaveStore.h"

namespace Engine {
namespace {

constexpr const char* Section = "preferences";

template <class Stored, class Value>
Value Read(const std::string& key, const Value& fallback) {
    // `get_if` yields null both for a null pointer and for another type, so one test covers both
    // cases. A key written by `SetInt` holds an int64, so `GetFloat` returns its fallback.
    const auto* stored = std::get_if<Stored>(SaveStore::Find(Section, key));
    return stored ? static_cast<Value>(*stored) : fallback;
}

}  // namespace

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    return Read<std::string>(key, fallback);
}

int Preferences::GetInt(const std::string& key, int fallback) {
    return Read<std::int64_t>(key, fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    return Read<double>(key, fallback);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    SaveStore::Set(Section, key, value);
}

void Preferences::SetInt(const std::string& key, int value) {
    // The explicit type decides which kind is stored, and must be the one that `GetInt` asks for.
    SaveStore::Set(Section, key, std::int64_t{value});
}

void Preferences::SetFloat(const std::string& key, float value) {
    SaveStore::Set(Section, key, double{value});
}

bool Preferences::Has(const std::string& key) {
    return SaveStore::Find(Section, key) != nullptr;
}

void Preferences::Delete(const std::string& key) {
    SaveStore::Erase(Section, key);
}

void Preferences::DeleteAll() {
    SaveStore::EraseSection(Section);
}

}  // namespace Engine
