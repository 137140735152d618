/*
 * Builds the dialog that pages through news, each page with a title, a picture and a few lines.
 * The texts and sprites go to the view as data, along with one sample page and one sample dot, and
 * the pager, buttons and canvas group are wired to it. Only then is the view rebuilt, since the
 * code after that reads the helpers it holds and pairs them with the dots by index. Page changes
 * reach both the view and the function that tints the dots.
 */
#include "content/interface/Menus.h"
#include "content/interface/Panels.h"
#include "content/ui_kit/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pager.h"
#include "game/ui/dialogs/NewContentInfoContainerHelper.h"
#include "game/ui/dialogs/NewContentInfoView.h"

namespace Content {

using namespace Engine;
using Game::UI::NewContentInfoContainerHelper;
using Game::UI::NewContentInfoView;
namespace At = Gui::At;

namespace {

using Page = NewContentInfoView::NewContentInfoContainer;

// Takes its arguments by value and moves them into the page, so a temporary string is handed on
// without a copy.
Page MakePage(std::string header, Ref<Sprite> image, std::string description) {
    Page page;
    page.header = std::move(header);
    page.image = std::move(image);
    page.description = std::move(description);
    return page;
}

// The order here is the reading order; a page added to this list needs no other change in this
// function's caller, which loops over whatever helpers and dots there are.
std::vector<Page> Pages() {
    return {
        MakePage("The Foreman", Ui::BadgeSprite(Ui::Icon::Skull, Ui::Palette::Danger),
                 "A boss waits in the yard. Follow the skull on the map, stand up to his three kinds of "
                 "attack and take his money and gems."),
        MakePage("The casino", Ui::BadgeSprite(Ui::Icon::Dice, Ui::Palette::Accent),
                 "Try your luck at the casino's tables and machines, and leave while you are ahead."),
        MakePage("A seventh weapon", Ui::BadgeSprite(Ui::Icon::Rifle, Ui::Palette::Info),
                 "Buy one more slot for gems in the shop, and carry a seventh weapon beside the ring."),
    };
}

/// One page: its title, a picture and a few lines.
Ref<NewContentInfoContainerHelper> PageView(Ui::Parent pages) {
    const auto page = Ui::Group(pages, "Page");
    return page.Add<NewContentInfoContainerHelper>([&](NewContentInfoContainerHelper& view) {
        // The three parts stack downwards by their offsets and heights: the title spans 10 to 80,
        // the picture 84 to 234 and the text 246 to 396. A taller part means moving those below
        // it.
        view.header = Ui::Label(page, "", Ui::Type::Title).Place(At::Top, {0, -10}, {760, 70});
        view.image = Ui::Picture(page, nullptr, {150, 150}).Place(At::Top, {0, -84});
        view.description = Ui::Paragraph(page, "").Place(At::Top, {0, -246}, {720, 150}).Aligned(At::Top);
    });
}

}  // namespace

void AddWhatsNew(CityStage& stage) {
    const Ui::DialogFrame dialog = Ui::Dialog(stage.Dialogs, "WHAT'S NEW", {960, 800});
    dialog.Close.Hidden();
    const auto view = dialog.Root.Named("What's new").Add<NewContentInfoView>();
    // The data and both samples are set before RebuildView is called below.
    view->newContentInfo = Pages();
    view->canvasGroup = dialog.Root.Get();

    const auto pager = Ui::Pager(dialog.Body).Span(At::BottomLeft, At::TopRight, {0, 60, 0, 0});
    view->horizontalPageView = pager.Get();
    view->containerSample = PageView(pager);
    const auto dots = Ui::Row(dialog.Body, 18).Named("Page buttons").Bottom(40);
    dots->Alignment = At::Centre;
    view->toggleSample = Ui::Button(dots, "", Ui::Palette::Neutral).Size(28, 28).Get();

    view->nextButton = Ui::WithKey(Ui::Button(dialog.Buttons, "Next"), Key::Enter)
                           .OnClick(pager.Get(), &Gui::Pager::NextPage)
                           .Object();
    view->closeButton = Ui::WithKey(Ui::Button(dialog.Buttons, "Close"), Key::Enter)
                            .OnClick(view, &NewContentInfoView::CloseView)
                            .Object();
    // The view's handler takes no page number, so the lambda drops it.
    pager->PageChanged.Bind([view](int) { view->OnPageChanged(); });

    view->RebuildView();
    // Each page's dot is its button, which the view binds to turning to it.
    for (int page = 0; page < static_cast<int>(view->existingHelpers.size()); ++page)
        view->existingHelpers[page]->button = dots.Inside()->Child(page)->GetComponent<Gui::Button>();

    // The dot of the page on show is lit, so that the row tells how far the player has read.
    const auto lightDots = [row = dots.Inside()](int shown) {
        for (int page = 0; page < row->ChildCount(); ++page)
            row->Child(page)->GetComponent<Gui::Image>()->Tint =
                page == shown ? Ui::Palette::Accent : Ui::Palette::Neutral;
    };
    pager->PageChanged.Bind(lightDots);
    // Binding alone would leave the dots untinted until the first turn of a page.
    lightDots(0);
}

}  // namespace Content
