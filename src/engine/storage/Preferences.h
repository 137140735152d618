#pragma once

#include <string>

namespace Engine {

/// Texts, integers and floats by key, kept from run to run. There is nothing to flush: every change is committed at
/// the end of its frame, in one transaction with that frame's other changes (see `SaveStore`).
class Preferences {
public:
    // A key that is missing, or holds another kind of value, reads as the fallback.
    static std::string GetString(const std::string& key, const std::string& fallback = {});
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0.0f);

    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);

    static bool Has(const std::string& key);
    static void Delete(const std::string& key);
    /// Leaves the save file and the quest slots alone.
    static void DeleteAll();
};

}  // namespace Engine
