/*
 * Holds the targets for fuzzing, one of which is picked when READER is defined as its name. The
 * entry point copies the input into a string and passes it on. Parsers that may throw are called
 * through MayRefuse; a call made outside it lets an exception escape, which ends the process and
 * so counts as a finding. Camera and Remote also need objects or files around the text, and run a
 * frame of the engine.
 */
#include <unistd.h>

#include <fstream>

#include "engine/core/Asset.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/system/Application.h"
#include "game/camera/config/Config.h"
#include "game/foundation/localisation/LocalizationFileManager.h"
#include "game/foundation/save/CSVParser.h"
#include "game/foundation/save/CalveraSerializier.h"
#include "game/quests/dialog/Dialog.h"
#include "packages/save_file/SaveFile.h"
#include "packages/services/RemoteConfig.h"

// Feeds libFuzzer's input to the reader of outside text that READER names. A reader may refuse a text by throwing;
// anything worse is a finding.

using namespace Engine;
using Game::GlobalComponent::CalveraSerializier;

namespace Fuzz {

struct Row {
    int Count = 0;
    float Weight = 0;
    bool Chosen = false;
    std::string Name;
    std::vector<int> Levels;
};
BOOST_DESCRIBE_STRUCT(Row, (), (Count, Weight, Chosen, Name, Levels))

void MayRefuse(const std::function<void()>& read) {
    try {
        read();
    } catch (const std::exception&) {
    }
}

void RunFrame() {
    Frame::Run(1.0f / 60);
}

// Each kind has its own MayRefuse, so a text refused as an int is still tried as a string. What
// was read is written back, which tests the writer on odd values as well.
template <class... Kinds>
void ReadTagged(const std::string& text) {
    (MayRefuse([&] { CalveraSerializier::JSONSerialize(CalveraSerializier::JSONDeserialize<Kinds>(text)); }), ...);
}

void Profile(const std::string& text) {
    ReadTagged<int, std::int64_t, float, bool, std::string, std::vector<int>, Row>(text);
}

void Dialog(const std::string& text) {
    ReadTagged<Game::DialogSystem::Dialog>(text);
}

void Camera(const std::string& text) {
    const auto store = SceneObject::CreateTemplate("Store")->AddComponent<Game::Character::Config::Config>();
    store->ResourceAsset = MakeAsset<TextAsset>("Parameters", text);
    // Not wrapped in MayRefuse: a throw from here is a finding, while one from setting or blending
    // a mode is not.
    store->Deserialize("");
    for (const auto& [name, set] : store->Params) {
        MayRefuse([&, name = name] {
            store->SetCameraMode(name);
            store->StepBlend();
        });
    }
    // One process takes many inputs, so what this one made is destroyed before the next.
    Destroy(store->ResourceAsset);
    Destroy(store->Object());
    RunFrame();
}

void Csv(const std::string& text) {
    MayRefuse([&] { CSVParser::Deserialize<Row>(text); });
    MayRefuse([&] { CSVParser::DeserializeIdValue<Row>(text); });
}

void Language(const std::string& text) {
    using Files = Managers::Localization::LocalizationFileManager;
    MayRefuse([&] { Files::ParseDictToCSV(Files::ParseCSVToDict(text)); });
}

/// These two must not even throw.
void SaveValue(const std::string& text) {
    SaveFile::Detail::WriteText("Value", text);
    SaveFile::Load<std::vector<Row>>("Value");
    SaveFile::Load<OrderedMap<int, DateTime>>("Value");
    SaveFile::Load<DateTime>("Value");
    SaveFile::Load<int>("Value");
}

void Remote(const std::string& text) {
    using Services::RemoteConfig;
    if (Application::UserFolder().empty()) {
        // Done for the first input only. The process number keeps fuzzers that run side by side
        // out of each other's folder.
        Application::OpenUserFolder(std::filesystem::temp_directory_path() / fmt::format("tallgate-fuzz-{}", getpid()));
        Log::Listen([](Log::Level level, const std::string&) {
            // An error that is only logged would go unnoticed, so it is made a crash.
            if (level == Log::Level::Error) std::abort();
        });
    }
    // The unnamed stream closes at the end of this statement, so the whole text is in the file
    // before Fetch is called.
    std::ofstream(Application::UserFolder() / RemoteConfig::FileName) << text;
    RemoteConfig::Fetch([](Services::FetchEnd) { RemoteConfig::Activate(); });
    RunFrame();
    RemoteConfig::GetInt("ads_interval");
    RemoteConfig::GetText("ads_interval");
}

}  // namespace Fuzz

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    Fuzz::READER(std::string(data, size));
    return 0;
}
