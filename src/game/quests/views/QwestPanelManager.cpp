/*
 * Builds one row per active quest whenever the page is enabled, then eases each row's look towards
 * its state on every frame. The buttons change only state, namely the marked quest or a record's
 * unfolded flag, and Animate picks the change up. Cancelling a quest rebuilds the whole list. Rows
 * are known by their index in m_Records, which therefore has to match the order of creation.
 */
#include "game/quests/views/QwestPanelManager.h"

#include "engine/core/Containers.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/system/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutItem.h"
#include "game/foundation/library/ExtensionMethods.h"
#include "game/foundation/localisation/LocalizationManager.h"
#include "game/quests/hub/BaseTask.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/quests/hub/Qwest.h"
#include "game/quests/views/QwestTimerManager.h"
#include "game/quests/views/QwestUIRecord.h"
#include "game/ui/styling/PaletteColor.h"

using namespace Engine;
using Managers::Localization::LocalizationManager;

namespace Game::GlobalComponent::Qwest {

namespace {

void ShowTranslated(Ref<Gui::Label> label, const std::string& text) {
    const auto language = LocalizationManager::Instance();
    // Translated before upper-casing, because the text given is the key for the lookup.
    label->Text = Text::ToUpper(language->Translate(text));
    label->Font = language->GetFontForCurrentLanguage();
}

}  // namespace

void QwestPanelManager::WhenEnabled() {
    Init();
}

void QwestPanelManager::EachFrame() {
    // Unscaled time keeps the rows moving while the game is paused. At speed 3 a frame of 0.02
    // seconds covers 6% of the remaining way, and the clamp stops a frame longer than a third of a
    // second from overshooting.
    for (const QwestUIStruct& record : m_Records)
        Animate(record, Math::Clamp01(Time::UnscaledDelta() * m_AnimationSpeed));
}

void QwestPanelManager::Init() {
    // Rows and records go together, or the indices held by the buttons would point at the wrong
    // quests.
    ExtensionMethods::DestroyChildrens(m_ContentHolder);
    m_Records.clear();
    m_GameEventManager = GameEventManager::Instance();
    m_QwestTimerManager = QwestTimerManager::InstanceExist() ? QwestTimerManager::Instance() : nullptr;
    // The list needs both managers; if either is missing, the page shows its "no data" message as
    // for an empty list.
    const bool hasQwests = m_GameEventManager && m_QwestTimerManager && !m_GameEventManager->ActiveQwests.empty();
    m_NoDataMessage->SetActive(!hasQwests);
    if (hasQwests) CreateView();
}

void QwestPanelManager::CreateView() {
    for (const auto& qwest : m_GameEventManager->ActiveQwests) {
        // Taken before push_back, so it is the position that this row's record is about to get.
        const int index = SizeOf(m_Records);
        const auto row = Instantiate(m_QwestViewObject, m_ContentHolder);
        row->m_CancelButton->Clicked.Add(this, [this, index] { CancelQwest(index); });
        row->m_SelectButton->Clicked.Add(this, [this, index] { ActivateQwest(index); });
        row->m_ShowFullInfoButton->Clicked.Add(this, [this, index] { ToggleFullInfo(index); });
        ShowTranslated(row->m_Title, qwest->QwestTitle);
        ShowTranslated(row->m_Info, qwest->GetCurrentTask()->TaskStatus());
        // The record shares ownership of the quest, so it stays valid for the buttons even if the
        // hub drops it.
        m_Records.push_back({row, qwest});
    }
}

void QwestPanelManager::Animate(const QwestUIStruct& record, float share) const {
    const QwestUIRecord& row = *record.QwestView;
    const bool marked = record.qwest == m_GameEventManager->MarkedQwest;
    // Only the marked quest can be cancelled, and this switches at once while the colours fade.
    row.m_CancelButton->Object().SetActive(marked);
    row.m_TitleImage->Tint =
        Color::Lerp(row.m_TitleImage->Tint, (marked ? m_ActiveColor : m_NormalColor)->Color(), share);
    row.m_Title->Tint =
        Color::Lerp(row.m_Title->Tint, (marked ? m_ActiveTextColor : m_NormalTextColor)->Color(), share);

    const bool unfolded = record.showFullInfo;
    row.m_CanvasGroup->Alpha = Math::Lerp(row.m_CanvasGroup->Alpha, unfolded ? 1.0f : 0.0f, share);
    // A reference, so the assignment below writes to the layout. Unfolding from 150 to 300 with a
    // share of 0.06 gives 159 first, then about 167.5, slowing as it nears the end.
    float& height = row.m_LayoutElement->PreferredHeight;
    height = Math::Lerp(height, unfolded ? m_ActiveSize : m_NormalSize, share);
    // The arrow is turned half round while the row is folded.
    const Quat arrow = unfolded ? Quat::Identity : Quat::FromEuler(0, 0, 180);
    row.m_FullInfoArrow->SetLocalRotation(Quat::Lerp(row.m_FullInfoArrow->LocalRotation(), arrow, share));
}

void QwestPanelManager::ToggleFullInfo(int index) {
    m_Records.at(index).showFullInfo = !m_Records.at(index).showFullInfo;
}

void QwestPanelManager::CancelQwest(int index) {
    m_GameEventManager->QwestFailed(m_Records.at(index).qwest);
    // Rebuilding renumbers the rows: after row 1 of 0 to 2 is cancelled, the old row 2 becomes row
    // 1. It also folds all rows again.
    Init();
}

void QwestPanelManager::ActivateQwest(int index) {
    // While the hub forbids a choice, the click leaves the marked quest as it is.
    if (!m_GameEventManager->TaskSelectionAvailable()) return;
    m_GameEventManager->MarkedQwest = m_Records.at(index).qwest;
    m_GameEventManager->RefreshQwestArrow();
}

}  // namespace Game::GlobalComponent::Qwest
