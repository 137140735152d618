/*
 * Times a fixed batch of text work on each step and turns the average into a score. Init arms the
 * test, EachStep measures until DetectingTime runs out, and EndTesting reports the result through
 * the base class. Part of the batch is handed to Workers and part runs in place.
 */
#include "game/foundation/benchmark/CPUTest.h"

#include <chrono>
#include <numeric>
#include <regex>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/system/Workers.h"

namespace Game::GlobalComponent {

using namespace Engine;

namespace {

/// The machine's own clock: the engine's stands still within a step.
double Milliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::size_t SubstitutedLength(std::string sequence) {
    // Static, so the patterns are compiled once rather than on each call. Their order matters, as
    // later ones match what earlier ones wrote: tHaNxxtHaN turns into |xx| at the fourth and into
    // a single dash at the fifth, giving length 1.
    static const std::pair<std::regex, const char*> Substitutions[] = {{std::regex("tHa[Nt]"), "<4>"},
                                                                       {std::regex("aND|caN|Ha[DS]|WaS"), "<3>"},
                                                                       {std::regex("a[NSt]|BY"), "<2>"},
                                                                       {std::regex("<[^>]*>"), "|"},
                                                                       {std::regex(R"(\|[^|][^|]*\|)"), "-"}};
    for (const auto& [pattern, replacement] : Substitutions)
        sequence = std::regex_replace(sequence, pattern, replacement);
    return sequence.size();
}

/// The work is done only for the time that it takes, and on an empty text.
void RunWorkload() {
    const std::string sequence = std::regex_replace("", std::regex(">.*\n|\n"), "");
    // The job takes its own copy of the text, so it does not depend on this function's locals.
    Workers::Run([sequence] { SubstitutedLength(sequence); });
    Variants::variantsCopy();
}

}  // namespace

std::vector<std::string> Variants::variantsCopy() {
    return {"agggtaaa|tttaccct",         "[cgt]gggtaaa|tttaccc[acg]", "a[act]ggtaaa|tttacc[agt]t",
            "ag[act]gtaaa|tttac[agt]ct", "agg[act]taaa|ttta[agt]cct", "aggg[acg]aaa|ttt[cgt]ccct",
            "agggt[cgt]aa|tt[acg]accct", "agggta[cgt]a|t[acg]taccct", "agggtaa[cgt]|[acg]ttaccct"};
}

void CPUTest::Init() {
    t = 0;
    absLeadTime = 0;
    timer = DetectingTime;
    isInit = true;
}

void CPUTest::EachStep() {
    if (!isInit || IsEnd) return;
    time = Milliseconds();
    // With the default count, 100 * 0.27 gives 27 rounds.
    for (int round = Math::TruncateToInt(count * point); round > 0; --round) RunWorkload();
    t = Milliseconds() - time;
    results.push_back(t);
    absLeadTime = std::accumulate(results.begin(), results.end(), 0.0) / results.size();

    timer -= Time::Delta();
    if (timer > 0) return;
    isInit = false;
    EndTesting();
}

void CPUTest::EndTesting() {
    // An average of 25 ms scores half of FullScore, 50 ms scores 0, and slower ones go below 0.
    Result = FullScore - FullScore / MaxLeadTime * static_cast<float>(absLeadTime);
    Log::Info("{}", Result);
    CallEndTestingEvent(Result, this);
}

}  // namespace Game::GlobalComponent
