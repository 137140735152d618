/*
 * Times a frame after two hundred preference writes, with the save store open in a temporary
 * folder.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/core/Frame.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"

using namespace Engine;

namespace {

void FrameOfTwoHundredSavedWrites(benchmark::State& state) {
    // The process number keeps two runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("tallgate-benchmark-" + std::to_string(getpid()));
    SaveStore::Open(folder);
    int value = 0;
    for (auto _ : state) {
        // The value rises with each write, so a key never gets the text it already holds.
        for (int i = 0; i < 200; ++i) Preferences::SetString("key" + std::to_string(i), std::to_string(++value));
        Frame::Run(1.0f / 60);
    }
    SaveStore::Close();
    std::filesystem::remove_all(folder);
}
BENCHMARK(FrameOfTwoHundredSavedWrites)->Unit(benchmark::kMillisecond);

}  // namespace
