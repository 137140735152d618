// How a camera parameter store reads and writes its file.
#include <stdexcept>

#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/system/Application.h"
#include "game/camera/config/Config.h"
#include "game/camera/config/ConfigParams.h"
#include "game/camera/utils/IO.h"
#include "game/foundation/save/CalveraSerializier.h"

namespace Game::Character::Config {

using namespace Engine;

using GlobalComponent::CalveraSerializier;
using GlobalComponent::JsonValue;

namespace {

// Shares the top level of the document with the set names, so a parameter set can't use this name:
// Merge would read its members as times.
constexpr const char* TransitionsMember = "Transitions";

// Makes a parameter of the named kind with placeholder values, which ReadParam then fills. A new
// ConfigValue needs a case here, or files that use it end in the exception below.
Owned<Config::Param> NewParam(const std::string& kindName) {
    using enum Config::ConfigValue;
    if (const auto kind = ParseEnum<Config::ConfigValue>(kindName)) {
        switch (*kind) {
            case Bool:
                return Config::BoolParam();
            case Range:
                return Config::RangeParam();
            case Vector3:
                return Config::Vector3Param();
            case Vector2:
                return Config::Vector2Param();
            case String:
                return Config::StringParam();
            case Selection:
                return Config::SelectionParam();
        }
    }
    throw std::invalid_argument("unknown kind of parameter: " + kindName);
}

Owned<Config::Param> ReadParam(const JsonValue& entry) {
    if (entry.Is != JsonValue::Kind::List || entry.Items.empty()) {
        throw std::invalid_argument("a parameter must be a list that starts with its kind");
    }
    Owned<Config::Param> param = NewParam(entry.Items.front().AsText());
    // Passes the whole list, kind name included, so the values start at index 1. For ["Range", 60,
    // 20, 100] the value is 60 and the bounds are 20 and 100.
    param->Deserialize(entry.Items);
    return param;
}

}  // namespace

std::string Config::DefaultConfigPath() const {
    // typeid looks at the object's actual class, so each derived store gets a file of its own, and
    // renaming the class changes which file it reads.
    return ResourceDir() + ShortTypeName(typeid(*this)) + ".json";
}

std::string Config::ResourceDir() {
    return Application::GameDataFolder().string() + "/Prefabs/Managers/GameCamera/Resources/Config/";
}

std::string Config::ResourceDirRel() {
    return "Config/";
}

void Config::RefreshResourceAsset() {
    ResourceAsset = Resources::Load<TextAsset>(ResourceDirRel() + ShortTypeName(typeid(*this)));
}

void Config::Deserialize(const std::string& file) {
    std::string text = Utils::IO::ReadTextFile(file).value_or("");
    if (text.empty()) {
        // When the file gives no text, the packaged asset stands in for it. It is loaded on first
        // need and kept, so a later call reuses it until RefreshResourceAsset runs.
        if (!ResourceAsset) RefreshResourceAsset();
        if (ResourceAsset) text = ResourceAsset->Text;
    }
    // With neither source the sets stay as LoadDefault built them.
    if (text.empty()) return;
    Shielded(this, "reading camera parameters", [&] { Merge(CalveraSerializier::JSONDeserialize(text)); });
}

void Config::Merge(const JsonValue& document) {
    // Names and Items run in parallel: Items[i] is the value of Names[i].
    for (std::size_t i = 0; i < document.Names.size(); ++i) {
        const std::string& setName = document.Names[i];
        const JsonValue& members = document.Items[i];
        for (std::size_t j = 0; j < members.Names.size(); ++j) {
            if (setName == TransitionsMember) {
                Transitions[members.Names[j]] = static_cast<float>(members.Items[j].AsDouble());
            } else {
                // Replaces the whole parameter, bounds and options included, while names absent
                // from the file keep their defaults. An unknown set name creates a set. The right
                // side of an assignment is evaluated first, so a faulty entry throws before an
                // empty parameter is added under its name.
                Params[setName][members.Names[j]] = ReadParam(members.Items[j]);
            }
        }
    }
}

void Config::Serialize(const std::string& file) const {
    JsonValue document = JsonValue::NewObject();
    for (const auto& [setName, set] : Params) {
        JsonValue members = JsonValue::NewObject();
        for (const auto& [name, param] : set) {
            members.AddMember(name, {.Is = JsonValue::Kind::List, .Items = param->Serialize()});
        }
        document.AddMember(setName, std::move(members));
    }
    // A single set can't be switched to, since SetCameraMode refuses the current one, so its
    // blending time is left out.
    if (Params.size() > 1) {
        JsonValue times = JsonValue::NewObject();
        for (const auto& [setName, seconds] : Transitions) times.AddMember(setName, JsonValue::OfSingle(seconds));
        document.AddMember(TransitionsMember, std::move(times));
    }
    Utils::IO::WriteTextFile(file, CalveraSerializier::JSONSerialize(document));
}

}  // namespace Game::Character::Config
