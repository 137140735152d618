/*
 * Ties a pager to the shop items on its pages: a click on a page's button scrolls to that page,
 * and a page change plays a sound and clicks the page's item.
 */
#include "game/economy/shop/ScrollSnapShopItems.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pager.h"
#include "game/economy/shop/ShopItem.h"

using namespace Engine;
using Game::Shop::ShopItem;

void ScrollSnapShopItems::WhenAwake() {
    for (int page = 0; page < m_ContentHolder->ChildCount(); ++page) {
        // The page number is captured by value, so each handler keeps its own. Pages without a
        // button are skipped.
        if (const auto button = m_ContentHolder->Child(page)->GetComponentInChildren<Gui::Button>())
            button->Clicked.Add(this, [this, page] { m_ScrollSnap->GoToPage(page); });
    }
}

void ScrollSnapShopItems::SelectionPageChangedHandle(int value) {
    m_AudioClipSnap->Play();
    if (const auto item = m_ContentHolder->Child(value)->GetComponent<ShopItem>()) item->OnClick();
}
