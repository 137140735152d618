#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Containers.h"
#include "game/ui/kit/BaseItem.h"
#include "game/ui/kit/ILayoutGroup.h"

namespace OmbrixEngine::UI {

/// A list view: shows each datum on a row, making rows as needed and keeping the spare ones hidden.
/// TItem derives from BaseItem<TData>, and TData is a Ref or a std::shared_ptr.
template <class TItem, class TData>
class BaseBox : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> attachMent;  ///< Parent of the rows; carries the layout.
    Engine::Ref<TItem> itemTemplate;
    bool findExistData = false;  ///< A datum stays on the row that showed it last.
    std::vector<EventObject<TData>> onDataAction;
    std::vector<EventObject<Engine::Ref<BaseItem<TData>>>> onItemClick;
    std::vector<Engine::Ref<TItem>> items;
    Engine::OrderedMap<TData, Engine::Ref<TItem>> Item;  ///< The row of each datum.

    void WhenAwake() override {
        if (DataSource().empty()) DeactivateRows();
    }

    virtual const std::vector<TData>& DataSource() const { return _infos; }

    virtual void SetDataSource(std::vector<TData> value) {
        if (_infos.empty()) DeactivateRows();
        _infos = std::move(value);
        repaint();
    }

    const std::vector<Engine::Ref<TItem>>& Items() const { return items; }
    void SetItems(std::vector<Engine::Ref<TItem>> value) { items = std::move(value); }

    std::vector<Engine::Ref<TItem>> GetItemsActive() const {
        std::vector<Engine::Ref<TItem>> active = items;
        std::erase_if(active, [](const Engine::Ref<TItem>& row) { return !row->Object().IsActive(); });
        return active;
    }

protected:
    virtual void setDataItem(TData pData, Engine::Ref<TItem> pItem) {
        pItem->parentBox = Object();
        pItem->SetData(std::move(pData));
    }

    virtual void showNewItem(Engine::Ref<TItem> /*pItem*/) {}
    virtual bool isItemEffect() const { return false; }

    virtual void resortItem() {
        for (const auto& layout : attachMent->GetComponents<ILayoutGroup>()) layout->Reposition();
    }

    void repaint() {
        ReleaseRows();
        const std::vector<TData> data = DataSource();
        // Rows that keep their datum are reserved first, so that new data cannot take them.
        for (auto datum = data.rbegin(); datum != data.rend(); ++datum) obtainItemExistData(*datum);
        for (int index = 0; index < Engine::SizeOf(data); ++index) ShowDatum(data[index], index);
        if (attachMent) resortItem();
    }

    /// Reserves the row that already shows the datum, if rows keep their data and there is one.
    Engine::Ref<TItem> obtainItemExistData(const TData& pData) {
        if (!findExistData || !pData) return nullptr;
        const auto found = std::ranges::find_if(items, [&](const auto& row) { return row->Data() == pData; });
        if (found == items.end()) return nullptr;
        const Engine::Ref<TItem> row = *found;
        const bool comesBack = row->Dirty() && !row->Using();
        row->SetUsing(true);
        if (comesBack) showNewItem(row);
        return row;
    }

    /// Puts the datum on the first free row, or on a new one.
    Engine::Ref<TItem> obtainItemNewData(const TData& pData, int index) {
        const auto free = std::ranges::find_if(items, [](const auto& row) { return !row->Using(); });
        const Engine::Ref<TItem> row =
            free != items.end() ? *free : items.emplace_back(Engine::Instantiate(itemTemplate, attachMent));
        row->SetDirty(true);
        BindRow(row, pData, index);
        showNewItem(row);
        return row;
    }

    std::vector<TData> _infos;

private:
    void DeactivateRows() {
        for (const auto& row : GetItemsActive()) row->Object().SetActive(false);
    }

    void ReleaseRows() {
        Item.clear();
        for (const auto& row : items) {
            row->SetDirty(!row->Using());
            row->SetUsing(false);
            row->hide();
        }
    }

    void BindRow(const Engine::Ref<TItem>& row, const TData& datum, int index) {
        row->SetIndex(index);
        setDataItem(datum, row);
        row->onDataAction = onDataAction;
        row->onItemAction = onItemClick;
    }

    void ShowDatum(const TData& datum, int index) {
        Engine::Ref<TItem> row = obtainItemExistData(datum);
        if (row) {
            BindRow(row, datum, index);
        } else {
            row = obtainItemNewData(datum, index);
        }
        if (datum) Item[datum] = row;
        row->show(!isItemEffect());
        row->SetUsing(true);
    }
};

}  // namespace OmbrixEngine::UI
