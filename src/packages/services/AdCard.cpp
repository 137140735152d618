/*
 * Puts one ad card at a time on screen and reports its course through the callbacks of the
 * request. `Show` defers to the main-thread queue, where the request either fails or opens a card.
 * The card then counts down frame by frame until its button, a key or a scripted viewer closes it.
 * `current` is set from opening to closing and keeps a second card out.
 */
#include "packages/services/AdCard.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/system/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "packages/services/MainThread.h"
#include "packages/services/Outcomes.h"
#include "packages/services/Widgets.h"

using namespace Engine;

namespace Services {
namespace {

using namespace Widgets;

struct Poster {
    const char* Business;
    const char* Slogan;
    Color Colour;
};

constexpr std::array<Poster, 4> Posters = {{
    {"Kerbside Noodles", "Hot, fast, and only rarely hit by a car.", Color::Hex(0xD9573B)},
    {"Dent & Daughters", "You bend it, we mend it. No questions asked.", Color::Hex(0x2F7FC1)},
    {"Longfall Insurance", "Now covering things that land on you.", Color::Hex(0x7A55B5)},
    {"Ninth Floor Glazing", "Third new window this week? The fourth is free.", Color::Hex(0x1F9489)},
}};

constexpr Vec2 PosterSize{1280, 640};

Ref<AdCard> current;
// Lives on from card to card, so successive ads take the posters in turn.
std::size_t postersShown = 0;

// Spreads the towers over the full width and stands them on the lower edge. With 16 heights each
// is 1280 / 16 = 80 wide, and the centres run from -600 to 600. A tower 90 high is centred at (90
// - 640) / 2 = -275, so it spans -320 to -230.
void AddSkyline(SceneObject& poster, Color colour) {
    constexpr std::array<float, 16> Heights = {90,  150, 110, 190, 130, 80,  160, 120,
                                               200, 100, 140, 175, 95,  155, 115, 180};
    constexpr float Width = PosterSize.x / Heights.size();
    float x = (Width - PosterSize.x) / 2;
    for (const float height : Heights) {
        AddBox(poster, "Tower", {x, (height - PosterSize.y) / 2}, {Width, height}, colour);
        x += Width;
    }
}

Ref<Gui::Button> AddPoster(SceneObject& parent, const Poster& poster) {
    const auto sheet = AddBox(parent, "Poster", {0, 80}, PosterSize, poster.Colour);
    sheet->TakesPointer = true;
    AddSkyline(sheet->Object(), poster.Colour.Shaded(0.72f));
    AddText(sheet->Object(), poster.Business, {0, 140}, {1180, 140}, 92, Color::White)->Bold = true;
    AddText(sheet->Object(), poster.Slogan, {0, 10}, {1180, 100}, 42, Paper);
    return sheet->Object().AddComponent<Gui::Button>();
}

}  // namespace

void AdCard::Show(bool isLoaded, Request request) {
    // The checks wait for the queue, so of two requests posted together the second finds `current`
    // set and fails. `isLoaded` is still the state at the time of the call.
    MainThread::Post([isLoaded, request = std::move(request)] {
        if (!isLoaded) {
            request.Failed({"No ad is loaded"});
        } else if (current) {
            request.Failed({"Another ad is showing"});
        } else if (Script().AdDisplayFails) {
            request.Failed({"The ad could not be displayed", "Display error"});
        } else {
            Open(request);
        }
    });
}

Ref<AdCard> AdCard::Current() {
    return current;
}

void AdCard::Open(const Request& request) {
    current = MakeCanvas("Advertisement", 0)->AddComponent<AdCard>();
    current->request = request;
    // Must come before `Build`, which ends in `ShowCountdown`: that reads the request and divides
    // by `duration`.
    current->duration = current->timeLeft = request.Rewarded ? RewardedSeconds : PlainSeconds;
    current->Build();
    // Paused before the callback, so `Opened` already runs in a paused application.
    Application::SetPaused(true);
    request.Opened();
}

void AdCard::Build() {
    SceneObject& root = Object();
    AddBackdrop(root, Ink);
    AddText(root, "ADVERTISEMENT", {0, 450}, {600, 50}, 28, Muted);
    AddPoster(root, Posters[postersShown++ % Posters.size()])->Clicked.Add(this, [this] { request.Clicked(); });

    // The poster's lower edge is at 80 - 320 = -240, so a bar 14 high centred at -247 touches it.
    progress = AddBox(root, "Progress", {0, -247}, {PosterSize.x, 14}, Paper);
    progress->Fill = Gui::Fill::FromLeft;
    status = AddText(root, "", {-230, -350}, {820, 96}, 36, Paper);
    status->Alignment = Gui::At::Left;
    button = AddButton(root, "Close", {430, -350}, Muted);
    button->Clicked.Add(this, &AdCard::PressButton);
    caption = button->GetComponentInChildren<Gui::Label>();
    ShowCountdown();
}

void AdCard::EachFrame() {
    // Unscaled, since game time is held under the card. The clamp ends on exactly zero, which the
    // comparisons with 0.0f rely on.
    timeLeft = std::max(0.0f, timeLeft - Time::UnscaledDelta());
    ShowCountdown();
    if (Script().Viewer != Outcomes::AdViewer::Player) {
        // A scripted viewer closes the card on its first frame, and the script, not the countdown,
        // decides whether it counts as watched.
        Close(Script().Viewer == Outcomes::AdViewer::WatchesAtOnce);
    } else if (WasStruck(Key::Enter) || WasStruck(Key::Escape)) {
        button->Click();
    }
}

// Rounds the seconds up, so that 0 is never announced while time remains. A rewarded card with
// 1.25 of its 5 seconds left has its bar filled to 0.75 and says "Reward in 2".
void AdCard::ShowCountdown() {
    const bool isOver = timeLeft == 0.0f;
    const int seconds = Math::CeilToInt(timeLeft);
    progress->FillAmount = 1.0f - timeLeft / duration;
    button->Interactable = isOver || request.Rewarded;
    button->Face->Tint = isOver ? Accent : Muted;
    if (request.Rewarded) {
        status->Text = isOver ? "Your reward is ready." : fmt::format("Reward in {}", seconds);
        caption->Text = isOver ? "Collect reward" : "Skip, no reward";
    } else {
        status->Text = isOver ? "" : fmt::format("You can close this in {}", seconds);
    }
}

// A rewarded card can be left early, and then it counts as not watched.
void AdCard::PressButton() {
    Close(timeLeft == 0.0f);
}

// Clears `current` and lifts the pause first, so `Closed` finds the ad gone. `request` is still
// valid after `Dismiss`, because the object lasts until the end of the frame.
void AdCard::Close(bool watched) {
    current = nullptr;
    Dismiss();
    Application::SetPaused(false);
    request.Closed(watched);
}

}  // namespace Services
