/*
 * Turns the kit's plain widgets into the panel, grid, tab and badge classes that the game's code
 * works with. The panel makers build on one another: a plain panel gains a fade, then a window
 * that scales, then a bound close button or a toggle. Each returns the same UIElement, so callers
 * show and close all of them alike. The remaining helpers return what they built, so that calls
 * can be chained.
 */
#include "content/interface/Panels.h"

#include "content/ui_kit/Controls.h"
#include "engine/ui/CanvasGroup.h"
#include "game/economy/achievements/CountScriptable.h"
#include "game/ui/kit/OmbrixTabKanvi.h"
#include "game/ui/widgets/SimpleCountView.h"
#include "packages/input_map/KeyClick.h"
#include "packages/tween/TweenPlayer.h"

namespace Content::Ui {

using namespace Engine;
using Kr::Scripts::UIState;
using Track = Tween::TweenPlayer::Track;

Element AsPanel(Ref<SceneObject> object, UIState role, std::string key) {
    return object->AddComponent<OmbrixEngine::UI::UIElement>([&](auto& panel) {
        panel.state = role;
        panel.keyElement = std::move(key);
    });
}

Element AsFadingPanel(Ref<SceneObject> object, UIState role) {
    // Switched off before anything is added, so the panel is closed from the start.
    object->SetActive(false);
    const Element panel = AsPanel(object, role);
    panel->localTweenShow = object->AddComponent<Tween::TweenPlayer>();
    // A fade from 0 to 1 on the whole object. Tracks take vectors for every kind, hence Zero and
    // One for a single alpha value.
    panel->localTweenShow->Tracks = {{object, Track::Kind::Alpha, Vec3::Zero, Vec3::One}};
    return panel;
}

Element AsPopUp(const DialogFrame& dialog) {
    const Element panel = AsFadingPanel(dialog.Root);
    // Added to the fade that AsFadingPanel has just set, so both run together. Only the window
    // grows, from 0.85 to full size with a slight overshoot, while the backdrop behind it just
    // fades.
    panel->localTweenShow->Tracks.push_back(
        {dialog.Window, Track::Kind::Scale, Vec3::One * 0.85f, Vec3::One, Tween::Ease::OutBack});
    return panel;
}

Element AsClosablePopUp(const DialogFrame& dialog) {
    const Element popUp = AsPopUp(dialog);
    dialog.Close.OnClick([popUp] { popUp->Close(); });
    return popUp;
}

Element AsToggledPopUp(const DialogFrame& dialog, Parent hud, Icon icon, Key key, const std::string& name,
                       const std::string& closeName) {
    const Element popUp = AsPopUp(dialog);
    // Both buttons share one handler, so what a click does depends on whether the pop-up is open
    // and not on which button was used.
    const auto toggle = [popUp] { popUp->Toggle(); };
    WithKey(dialog.Close, key).Named(closeName).OnClick(toggle);
    WithKey(HudButton(hud, icon, 84), key).Named(name).OnClick(toggle);
    return popUp;
}

void CountBadge(Parent button, Ref<CountScriptable> counter) {
    constexpr Vec2 Size{46, 46};
    // This is written to the counter asset itself, so it holds for every view that shares the
    // counter.
    counter->updateDelay = 0.5f;
    // The badge stays fixed at the corner and carries the view and its canvas group, while the
    // holder inside it is the part that moves. Moving the badge itself would lose the resting
    // place.
    const auto badge = Group(button, "Badge").Place(At::TopRight, {14, -6}, Size);
    // The holder rests at the corner and slides in from the right.
    const auto holder = Group(badge, "Holder").Place(At::Centre, {}, Size);
    const auto pill = Plate(holder, Palette::Danger, PillRadius).Stretch();
    Border(pill, Palette::Text, PillRadius);
    const auto view = badge.Add<Game::UI::SimpleCountView>();
    view->m_Counter = counter;
    view->m_CountLabel = Label(pill, "", Type::Strong).Stretch(Margins::Sides(4, 0));
    view->m_CanvasGroup = badge.Add<Gui::CanvasGroup>();
    view->m_ViewHolder = holder.Object();
    view->m_AlphaCurve = Curve::Linear({{0, 0}, {1, 1}});
    view->m_AnimationSpeed = 4;
}

// Hands the same button back, so it can wrap a button in the middle of a chain.
Built<Gui::Button> WithKey(Built<Gui::Button> button, Key key) {
    button.Add<InputMap::KeyClick>()->Key = key;
    return button;
}

Ref<Velmo::CustomizableUI::PaletteColor> Swatch(Color color) {
    // Each call makes a new asset, so changing one swatch later doesn't recolour another.
    const auto swatch = MakeAsset<Velmo::CustomizableUI::PaletteColor>("Swatch");
    swatch->color = color;
    return swatch;
}

Built<OmbrixEngine::UI::UIGrid> ItemGrid(Parent parent, Vec2 cellSize, int columns) {
    const auto group = Group(parent, "Items");
    const auto grid = group.Add<OmbrixEngine::UI::UIGrid>();
    grid->cellSize = cellSize;
    grid->col = columns;
    grid->hideInactive = true;
    grid->pivot = {0.5f, 1};
    return Built(grid);
}

Built<OmbrixGroupTabKanvi> TabGroup(Parent parent, const std::vector<std::string>& names) {
    const auto row = Row(parent, Gap / 2).Named("Tabs");
    const auto group = row.Add<OmbrixGroupTabKanvi>();
    for (const std::string& name : names) {
        // Every tab starts at the same size and may grow, so they share the row's width equally
        // however long their names are.
        const auto tab = Button(row, name, Palette::Neutral).Size(100, 68).Grow().Add<OmbrixTabKanvi>();
        tab->colorNormal = Palette::Neutral;
        tab->colorPressed = Palette::Info;
        // Tabs are added in the order of the names, so the tab at index 1 is the second name.
        group->groupTab.push_back(tab);
    }
    return Built(group);
}

}  // namespace Content::Ui
