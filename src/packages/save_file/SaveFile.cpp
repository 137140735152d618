/*
 * Keeps each value as one text in a single section of the save store. The typed templates convert
 * values to and from that text and call in here for the storing.
 */
#include "packages/save_file/SaveFile.h"

#include "engine/core/Log.h"
#include "engine/storage/SaveStore.h"

using namespace Engine;

namespace SaveFile {
namespace {

constexpr const char* Section = "save file";

}  // namespace

bool Has(const std::string& key) {
    return SaveStore::Find(Section, key) != nullptr;
}

void Delete(const std::string& key) {
    SaveStore::Erase(Section, key);
}

std::optional<std::string> Detail::ReadText(const std::string& key) {
    if (!Has(key)) {
        return std::nullopt;
    }
    // An entry that holds something other than text comes back as an empty string, not as nullopt,
    // so it isn't taken for missing.
    const auto* text = std::get_if<std::string>(SaveStore::Find(Section, key));
    return text ? *text : std::string();
}

void Detail::WriteText(const std::string& key, std::string text) {
    SaveStore::Set(Section, key, std::move(text));
}

void Detail::ReportDamage(const std::string& key, const char* reason) {
    Log::Warning("The saved value \"{}\" is damaged ({}); its default is used", key, reason);
}

}  // namespace SaveFile
