/*
 * Answers consent requests as scripted and keeps the player's choice as a preference, 1 for yes
 * and 0 for no. `Update` only reports success or failure and leaves that choice alone.
 */
#include "packages/services/Consent.h"

#include "engine/storage/Preferences.h"
#include "packages/services/ConsentForm.h"
#include "packages/services/MainThread.h"
#include "packages/services/Outcomes.h"

using namespace Engine;

namespace Services {
namespace {

constexpr const char* AnswerKey = "AdsConsent";

}  // namespace

void Consent::Update(Callback done) {
    MainThread::Post([done = std::move(done)] {
        done(Script().ConsentUpdateFails ? std::optional(ConsentError{"The consent information is unavailable"})
                                         : std::nullopt);
    });
}

void Consent::ShowFormIfRequired(Callback done) {
    MainThread::Post([done = std::move(done)] {
        // Stores the answer before calling back, so the callback can rely on `CanRequestAds`. It
        // holds its own copy of `done`, because the form outlives this piece of work.
        const auto answered = [done](bool allowed) {
            Preferences::SetInt(AnswerKey, allowed);
            done(std::nullopt);
        };
        // Checked first, so a scripted failure is reported even when an answer is stored.
        if (Script().ConsentFormFails) {
            done(ConsentError{"The consent form could not be shown"});
        } else if (Preferences::Has(AnswerKey)) {
            done(std::nullopt);
        } else if (Script().Consent == Outcomes::ConsentAnswer::AskPlayer) {
            ConsentForm::Open(answered);
        } else {
            answered(Script().Consent == Outcomes::ConsentAnswer::Accept);
        }
    });
}

// A refusal also ends the form without an error, so callers must ask here.
bool Consent::CanRequestAds() {
    return Preferences::GetInt(AnswerKey) == 1;
}

}  // namespace Services
